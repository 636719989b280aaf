<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CliText</name>
    <message>
        <source>%1 is not a year from %2 to %3</source>
        <translation>%1 不是 %2 至 %3 之间的年份</translation>
    </message>
    <message>
        <source>%1 is not a lunar month from %2 to %3</source>
        <translation>%1 不是 %2 至 %3 之间的农历月份</translation>
    </message>
    <message>
        <source>%1 is not a lunar day from %2 to %3</source>
        <translation>%1 不是 %2 至 %3 之间的农历日</translation>
    </message>
    <message>
        <source>--to %1 lies before the first year %2</source>
        <translation>--to %1 早于起始年份 %2</translation>
    </message>
    <message>
        <source>the calendar covers the lunar years %1 to %2; %3 to %4 lie outside it</source>
        <translation>历法覆盖农历 %1 至 %2 年；%3 至 %4 年在其范围之外</translation>
    </message>
    <message>
        <source>warning: the calendar covers the lunar years %1 to %2; showing %3 to %4</source>
        <translation>警告：历法覆盖农历 %1 至 %2 年；只显示 %3 至 %4 年</translation>
    </message>
    <message>
        <source>warning: %1 of the lunar year %2 falls outside the calendar, which runs from %3 to %4</source>
        <translation>警告：农历 %2 年的%1落在历法范围之外，历法从 %3 到 %4</translation>
    </message>
    <message>
        <source>no lunar year from %1 to %2 has a leap month after %3</source>
        <translation>农历 %1 至 %2 年中没有一年在%3之后有闰月</translation>
    </message>
    <message>
        <source>%1 is for a feed; add --ics</source>
        <translation>%1 只用于日历文件；请加上 --ics</translation>
    </message>
    <message>
        <source>--name is blank; give the events a name, or leave --name out</source>
        <translation>--name 是空白的；请给事件起个名字，或者不用 --name</translation>
    </message>
    <message>
        <source>--name %1 holds a line break or a control character</source>
        <translation>--name %1 含有换行符或控制字符</translation>
    </message>
    <message>
        <source>%1 holds a blank or a control character</source>
        <translation>%1 含有空白或控制字符</translation>
    </message>
    <message>
        <source>no page %1; the pages are 0 to %2</source>
        <translation>没有第 %1 页；页码是 0 至 %2</translation>
    </message>
    <message>
        <source>TO %1 lies before FROM %2</source>
        <translation>TO %1 早于 FROM %2</translation>
    </message>
    <message>
        <source>%1 is not a year</source>
        <translation>%1 不是年份</translation>
    </message>
    <message>
        <source>%1 is not a month from 1 to 12</source>
        <translation>%1 不是 1 至 12 之间的月份</translation>
    </message>
    <message>
        <source>year %1</source>
        <translation>%1 年</translation>
    </message>
    <message>
        <source>the day, YYYY-MM-DD</source>
        <translation>日期，YYYY-MM-DD</translation>
    </message>
    <message>
        <source>lunar month × 100 + lunar day, negative in a leap month (101: 正月初一, -401: 闰四月初一)</source>
        <translation>农历月 × 100 + 农历日，闰月为负（101：正月初一，-401：闰四月初一）</translation>
    </message>
    <message>
        <source>the solar term falling on the day, 1 小寒 … 24 冬至 in the Gregorian year&apos;s order; 0 for none</source>
        <translation>当天的节气，按公历年的顺序 1 小寒 … 24 冬至；没有节气为 0</translation>
    </message>
    <message>
        <source>the lunar month: 正月 二月 … 十月 冬月 腊月, a leap month as 闰四</source>
        <translation>农历月：正月 二月 … 十月 冬月 腊月，闰月写作 闰四</translation>
    </message>
    <message>
        <source>the lunar day: 初一 … 三十</source>
        <translation>农历日：初一 … 三十</translation>
    </message>
    <message>
        <source>春节 元宵节 端午节 七夕节 中秋节 重阳节 腊八节 or 除夕; empty on other days</source>
        <translation>春节 元宵节 端午节 七夕节 中秋节 重阳节 腊八节 或 除夕；其他日子为空</translation>
    </message>
    <message>
        <source>the lunar year&apos;s branch and animal, e.g. 未羊</source>
        <translation>农历年的地支和生肖，如 未羊</translation>
    </message>
    <message>
        <source>the name of the solar term falling on the day, e.g. 雨水; empty on other days</source>
        <translation>当天节气的名称，如 雨水；其他日子为空</translation>
    </message>
    <message>
        <source>the Gregorian festival, e.g. 元旦节, 母亲节; empty on other days</source>
        <translation>公历节日，如 元旦节、母亲节；其他日子为空</translation>
    </message>
    <message>
        <source>the star sign, e.g. 双鱼座</source>
        <translation>星座，如 双鱼座</translation>
    </message>
    <message>
        <source>the double-hour: 00:00-00:59 (early 子), 01:00-02:59 … 21:00-22:59, 23:00-23:59 (late 子)</source>
        <translation>时辰：00:00-00:59（早子时），01:00-02:59 … 21:00-22:59，23:00-23:59（晚子时）</translation>
    </message>
    <message>
        <source>the hour&apos;s stem and branch, e.g. 戊子</source>
        <translation>时辰的干支，如 戊子</translation>
    </message>
    <message>
        <source>the hour&apos;s duty god (值神), e.g. 天牢</source>
        <translation>时辰的值神，如 天牢</translation>
    </message>
    <message>
        <source>黄道 or 黑道</source>
        <translation>黄道 或 黑道</translation>
    </message>
    <message>
        <source>吉 or 凶</source>
        <translation>吉 或 凶</translation>
    </message>
    <message>
        <source>written like the day&apos;s: 冲马(壬午)煞南</source>
        <translation>写法同日冲煞：冲马(壬午)煞南</translation>
    </message>
    <message>
        <source>what the hour suits, separated by single blanks; 无 for nothing</source>
        <translation>时辰所宜，以单个空格分隔；没有则为 无</translation>
    </message>
    <message>
        <source>what the hour is to be avoided for, likewise</source>
        <translation>时辰所忌，写法同上</translation>
    </message>
    <message>
        <source>the solar term, 小寒 … 冬至</source>
        <translation>节气，小寒 … 冬至</translation>
    </message>
    <message>
        <source>its moment in Beijing time, YYYY-MM-DD HH:MM:SS</source>
        <translation>交节时刻，北京时间，YYYY-MM-DD HH:MM:SS</translation>
    </message>
    <message>
        <source>first print a line of the column names</source>
        <translation>先打印一行列名</translation>
    </message>
    <message>
        <source>word the reading as the QQ-number window does</source>
        <translation>按QQ号码窗口的措辞给出解读</translation>
    </message>
    <message>
        <source>print the reading as one line, its three fields separated by |</source>
        <translation>把解读打印成一行，三个字段以 | 分隔</translation>
    </message>
    <message>
        <source>print only the key, 0 to 79, without reading dream.dll</source>
        <translation>只打印键（0 至 79），不读取 dream.dll</translation>
    </message>
    <message>
        <source>a bit set: 1 whole syllables, 2 &quot;?&quot; for a character without a reading, 4 keep every other character too; negative: nothing; 2 when left out</source>
        <translation>按位组合：1 整个音节，2 没有读音的字写作“?”，4 其他字符也保留；负数：都不要；不写时为 2</translation>
    </message>
    <message>
        <source>cut the result to N characters; 255 when left out</source>
        <translation>把结果截到 N 个字符；不写时为 255</translation>
    </message>
    <message>
        <source>the activity, one word of the almanac&apos;s 宜 and 忌 lists (开市, 入宅, 出行, …), or 结婚 (the wedding button&apos;s word) for 嫁娶; 嫁娶 when left out. Another word is refused with the five closest words of the lists (fewest characters changed)</source>
        <translation>要测算的事项，黄历宜忌中的一个词（开市、入宅、出行 …），或 结婚（婚嫁按钮上的词）即 嫁娶；不写时为 嫁娶。其他的词会被拒绝，并列出宜忌中最接近的五个词（改动字数最少）</translation>
    </message>
    <message>
        <source>how many days from the first one: 3天以内, 一周以内, 一月以内 (when left out), 三月以内, 半年以内 or 一年以年 (一年以内 as well)</source>
        <translation>从第一天算起的天数：3天以内、一周以内、一月以内（不写时）、三月以内、半年以内 或 一年以年（也可写 一年以内）</translation>
    </message>
    <message>
        <source>the days on which the activity is to be avoided (忌), not those that suit it (宜)</source>
        <translation>找该事项所忌（忌）的日子，而不是所宜（宜）的日子</translation>
    </message>
    <message>
        <source>leave out the days whose 煞 lies in these directions: any of 东,南,西,北, separated by commas</source>
        <translation>不列出煞在这些方位的日子：东、南、西、北中的任意几个，以逗号分隔</translation>
    </message>
    <message>
        <source>the first day of the span instead of today, in any one-argument form of DATE</source>
        <translation>以这一天代替今天作为范围的第一天，可用 DATE 的任何单参数写法</translation>
    </message>
    <message>
        <source>keep only 黄道 days, those whose duty god (值神) is 黄道; the heading says so</source>
        <translation>只保留黄道日，即值神为黄道的日子；标题中会注明</translation>
    </message>
    <message>
        <source>an iCalendar feed of the days kept instead of the lines: all-day events named by the activity (宜嫁娶), ★ before the days in harmony with every person, the conditions in each event&apos;s description</source>
        <translation>输出所保留日子的 iCalendar 日历文件而不是逐行列出：以事项命名的全天事件（宜嫁娶），与所有人员都相合的日子前加 ★，测算条件写在每个事件的说明里</translation>
    </message>
    <message>
        <source>with --ics: write the feed into FILE (a file whole or not at all, a device or pipe in place; - for standard output)</source>
        <translation>与 --ics 同用：把日历文件写入 FILE（普通文件要么完整写入要么不写，设备或管道直接写入；- 表示标准输出）</translation>
    </message>
    <message>
        <source>休 for a day off, 班 for a make-up workday (a weekend day worked)</source>
        <translation>休 为放假，班 为调休上班（周末上班）</translation>
    </message>
    <message>
        <source>the holiday, e.g. 春节, 国庆节</source>
        <translation>节日，如 春节、国庆节</translation>
    </message>
    <message>
        <source>the first day of the feed: YYYY-MM-DD; 1 January of this year when left out</source>
        <translation>日历文件的第一天：YYYY-MM-DD；不写时为今年 1 月 1 日</translation>
    </message>
    <message>
        <source>the last day of the feed: YYYY-MM-DD; 31 December of this year when left out</source>
        <translation>日历文件的最后一天：YYYY-MM-DD；不写时为今年 12 月 31 日</translation>
    </message>
    <message>
        <source>what the feed holds, separated by commas: lunar (each day&apos;s lunar date), festivals (lunar and Gregorian), terms (solar terms), holidays (off days and make-up workdays, one event per run of days); all four when left out</source>
        <translation>日历文件的内容，以逗号分隔：lunar（每天的农历日期）、festivals（农历和公历节日）、terms（节气）、holidays（放假和调休上班，连续的日子合为一个事件）；不写时四项都有</translation>
    </message>
    <message>
        <source>write the feed into FILE (a file whole or not at all, a device or pipe in place; - for standard output)</source>
        <translation>把日历文件写入 FILE（普通文件要么完整写入要么不写，设备或管道直接写入；- 表示标准输出）</translation>
    </message>
    <message>
        <source>the day of the leap month after MONTH (闰MONTH)</source>
        <translation>MONTH 之后那个闰月（闰MONTH）的日子</translation>
    </message>
    <message>
        <source>the first lunar year; the next ten from today when --from and --to are left out</source>
        <translation>第一个农历年；--from 和 --to 都不写时为从今天起的十年</translation>
    </message>
    <message>
        <source>the last lunar year; nine after the first when left out</source>
        <translation>最后一个农历年；不写时为第一年之后第九年</translation>
    </message>
    <message>
        <source>with --ics: the events&apos; name, also kept in their UIDs; 农历 and the lunar day when left out</source>
        <translation>与 --ics 同用：事件的名称，也写进事件的 UID；不写时为“农历”加农历日</translation>
    </message>
    <message>
        <source>an iCalendar feed of all-day events instead of the lines</source>
        <translation>输出全天事件的 iCalendar 日历文件而不是逐行列出</translation>
    </message>
    <message>
        <source>colour the month view: auto (on a terminal, unless NO_COLOR or TERM=dumb), always, never</source>
        <translation>给月历上色：auto（在终端上，除非设置了 NO_COLOR 或 TERM=dumb）、always、never</translation>
    </message>
    <message>
        <source>print the usage and exit</source>
        <translation>打印用法后退出</translation>
    </message>
    <message>
        <source>end the options: what follows are arguments</source>
        <translation>选项到此为止：后面的都是参数</translation>
    </message>
    <message>
        <source>print the program&apos;s name and version and exit</source>
        <translation>打印程序名称和版本后退出</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>bad input; the complaint is on standard error</source>
        <translation>输入有误；错误信息在标准错误上</translation>
    </message>
    <message>
        <source>a data file is missing or unreadable, or a record in it that the command reads is damaged</source>
        <translation>数据文件缺失或无法读取，或者命令读取的记录已损坏</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>无法写出输出</translation>
    </message>
    <message>
        <source>the daily almanac entry of DATE; today&apos;s without one</source>
        <translation>DATE 那天的黄历；不写 DATE 时为今天</translation>
    </message>
    <message>
        <source>DATE: {dates}. {computedEntries}</source>
        <translation>DATE：{dates}。{computedEntries}</translation>
    </message>
    <message>
        <source>the thirteen double-hours (时辰吉凶) of DATE, one tab-separated line each; today&apos;s without DATE</source>
        <translation>DATE 那天的十三个时辰（时辰吉凶），每个时辰一行，以制表符分隔；不写 DATE 时为今天</translation>
    </message>
    <message>
        <source>one tab-separated line per day: lunar date, solar term, festivals, zodiac, star sign</source>
        <translation>每天一行，以制表符分隔：农历日期、节气、节日、生肖、星座</translation>
    </message>
    <message>
        <source>FROM, TO: {computedDates}; both in one form, TO the same as FROM when left out. {sky}</source>
        <translation>FROM、TO：{computedDates}；两者用同一种写法，不写 TO 时与 FROM 相同。{sky}</translation>
    </message>
    <message>
        <source>a month of the perpetual calendar, today marked when in colour, 休 and 班 on official holidays</source>
        <translation>万年历的一个月，彩色时标出今天，法定节假日标 休 和 班</translation>
    </message>
    <message>
        <source>the moments of the solar terms in those years, in time order</source>
        <translation>这些年里各节气的时刻，按时间顺序</translation>
    </message>
    <message>
        <source>FROM_YEAR, TO_YEAR: {years}. {sky}</source>
        <translation>FROM_YEAR、TO_YEAR：{years}。{sky}</translation>
    </message>
    <message>
        <source>the boy-or-girl conception chart</source>
        <translation>生男生女清宫图</translation>
    </message>
    <message>
        <source>the eighty-one numerology reading of NUMBER</source>
        <translation>NUMBER 的八十一数理解读</translation>
    </message>
    <message>
        <source>NUMBER: decimal digits, an optional leading minus, leading zeros allowed (kept in the echo), within the signed 64-bit range; blanks around it are trimmed</source>
        <translation>NUMBER：十进制数字，前面可有一个负号，可有前导零（回显时保留），在有符号 64 位整数范围内；前后的空白会被去掉</translation>
    </message>
    <message>
        <source>the reading of a mobile phone number, from dream.dll</source>
        <translation>手机号码的解读，取自 dream.dll</translation>
    </message>
    <message>
        <source>NUMBER: the phone number, a leading +86 or 0086 (China&apos;s calling code) dropped; its 8th to 11th characters, digits, give the key; blanks around it are trimmed</source>
        <translation>NUMBER：手机号码，去掉前面的 +86 或 0086（中国的国家代码）；第 8 至 11 位须是数字，由它们得出键；前后的空白会被去掉</translation>
    </message>
    <message>
        <source>the pinyin initials of TEXT, as the net-name window reads them</source>
        <translation>TEXT 的拼音首字母，与网名窗口的读法相同</translation>
    </message>
    <message>
        <source>TEXT: Chinese characters become their pinyin initials, full-width letters and digits, numerals and Greek letters Latin ones; a character GBK cannot hold counts as one without a reading</source>
        <translation>TEXT：汉字变为拼音首字母，全角字母和数字、数字符号和希腊字母变为拉丁字母；GBK 容纳不下的字符算作没有读音的字</translation>
    </message>
    <message>
        <source>the personality of an on-line nickname, from the last letter of its pinyin initials</source>
        <translation>网名所反映的性格，取自其拼音首字母的最后一个字母</translation>
    </message>
    <message>
        <source>NAME: any text; blanks around it are trimmed, Latin letters shown in upper case as the window&apos;s box does</source>
        <translation>NAME：任意文字；前后的空白会被去掉，拉丁字母像窗口的输入框那样显示为大写</translation>
    </message>
    <message>
        <source>the reading of a bodily sign by the double-hour at which it happens</source>
        <translation>按发生时辰解读身体的征兆</translation>
    </message>
    <message>
        <source>PAGE: 0 sneezing, 1 a hot face, 2 a start of the heart, 3 a dog&apos;s barking, 4 a twitching eye, 5 hot ears, 6 ringing ears</source>
        <translation>PAGE：0 打喷嚏，1 脸发热，2 心惊，3 狗叫，4 眼跳，5 耳热，6 耳鸣</translation>
    </message>
    <message>
        <source>the days from today within a span that suit an activity, clear of the persons&apos; clashes</source>
        <translation>从今天起一段时间内适合某事项、又不与各人员相冲的日子</translation>
    </message>
    <message>
        <source>Prints the search windows&apos; result: the conditions, one line per day kept (date, weekday, lunar date, the day&apos;s stem and branch, its clash; ★ and the harmony where the day is in 六合 or 三合 with every person), a closing count</source>
        <translation>打印测算窗口的结果：测算条件，每个保留的日子一行（日期、星期、农历日期、日干支、冲煞；与所有人员六合或三合的日子加 ★ 和相合情况），最后是总数</translation>
    </message>
    <message>
        <source>the zodiac pairing of a man&apos;s and a woman&apos;s animal, from VeltaBirth.dll</source>
        <translation>男方与女方生肖的配对，取自 VeltaBirth.dll</translation>
    </message>
    <message>
        <source>MAN, WOMAN: a zodiac animal each, one character: {animals}</source>
        <translation>MAN、WOMAN：各一个生肖，一个字：{animals}</translation>
    </message>
    <message>
        <source>the official holidays of YEAR, or of the years YEAR to TO_YEAR: their days off and make-up workdays, in date order</source>
        <translation>YEAR 年或 YEAR 至 TO_YEAR 年的法定节假日：放假和调休上班的日子，按日期顺序</translation>
    </message>
    <message>
        <source>an iCalendar (RFC 5545) feed of lunar dates, festivals, solar terms (at their moments) and holidays</source>
        <translation>农历日期、节日、节气（按交节时刻）和节假日的 iCalendar（RFC 5545）日历文件</translation>
    </message>
    <message>
        <source>the Gregorian day on which a lunar MONTH and DAY falls in each lunar year: one tab-separated line each, the date and the lunar date</source>
        <translation>农历 MONTH 月 DAY 日在每个农历年落在公历哪一天：每年一行，以制表符分隔，公历日期和农历日期</translation>
    </message>
    <message>
        <source>MONTH: 1 to 12; DAY: 1 to 30; YEAR: {computedFirstYear} to {computedLastYear}, a span reaching past them cut to them with a warning. A day of a leap month falls on the same day of the ordinary month in years without that leap month; a 30th falls on the 29th of a month of 29 days</source>
        <translation>MONTH：1 至 12；DAY：1 至 30；YEAR：{computedFirstYear} 至 {computedLastYear}，超出的范围会被截到其中并给出警告。没有那个闰月的年份，闰月的日子落在同名平月的同一天；三十日在只有二十九天的月份落在二十九日</translation>
    </message>
    <message>
        <source>this text, or the usage of COMMAND</source>
        <translation>本说明，或 COMMAND 的用法</translation>
    </message>
    <message>
        <source>{forms}, leading zeros optional (2015-6-9, 2015 06 09); one argument also as 2015/6/9, 2015.6.9 or 2015年6月9日; from {first} to {last}</source>
        <translation>{forms}，前导零可有可无（2015-6-9、2015 06 09）；单个参数也可写作 2015/6/9、2015.6.9 或 2015年6月9日；从 {first} 到 {last}</translation>
    </message>
    <message>
        <source>whole numbers from {computedFirstYear} to {computedLastYear}, TO_YEAR the same as FROM_YEAR when left out</source>
        <translation>{computedFirstYear} 至 {computedLastYear} 之间的整数，不写 TO_YEAR 时与 FROM_YEAR 相同</translation>
    </message>
    <message>
        <source>The data file holds the entries of {tableFirst} to {tableLast}; the other days&apos; entries are computed from the day&apos;s pillars by the same rules.</source>
        <translation>数据文件中有 {tableFirst} 至 {tableLast} 的黄历；其他日子的黄历按同样的规则由当天的四柱推算。</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>DATE, FROM, TO: {dates}</source>
        <translation>DATE、FROM、TO：{dates}</translation>
    </message>
    <message>
        <source>exit status:</source>
        <translation>退出状态：</translation>
    </message>
    <message>
        <source>columns, separated by tabs:</source>
        <translation>各列，以制表符分隔：</translation>
    </message>
    <message>
        <source>unknown command %1; run &apos;%2 --help&apos; for the commands</source>
        <translation>没有命令 %1；运行“%2 --help”查看所有命令</translation>
    </message>
    <message>
        <source>%1 is none of --color=auto, --color=always, --color=never</source>
        <translation>%1 不是 --color=auto、--color=always、--color=never 中的任何一个</translation>
    </message>
    <message>
        <source>unknown option %1; run &apos;%2 --help&apos; for the options</source>
        <translation>没有选项 %1；运行“%2 --help”查看所有选项</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>没有选项 %1</translation>
    </message>
    <message>
        <source>%1 is given twice; give it once</source>
        <translation>%1 给了两次；请只给一次</translation>
    </message>
    <message>
        <source>%1 wants a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>%1 is empty; name a file</source>
        <translation>%1 是空的；请给出文件名</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <translation>无法写出输出：%1</translation>
    </message>
    <message>
        <source>could not write the output</source>
        <translation>无法写出输出</translation>
    </message>
    <message>
        <source>%1 is not a date (%2)</source>
        <translation>%1 不是日期（%2）</translation>
    </message>
    <message>
        <source>YYYY-MM-DD or YEAR MONTH DAY</source>
        <translation>YYYY-MM-DD 或 YEAR MONTH DAY</translation>
    </message>
    <message>
        <source>the schedule of %1 is not in the data, which holds no schedule at all</source>
        <translation>数据中没有 %1 年的安排，数据中没有任何一年的安排</translation>
    </message>
    <message>
        <source>the schedule of %1 is not in the data, which holds the years %2 to %3</source>
        <translation>数据中没有 %1 年的安排，数据中有 %2 至 %3 年的安排</translation>
    </message>
    <message>
        <source>%1 is not a year; the data holds no schedule</source>
        <translation>%1 不是年份；数据中没有任何一年的安排</translation>
    </message>
    <message>
        <source>%1 is not a year; the data holds the schedules of %2 to %3</source>
        <translation>%1 不是年份；数据中有 %2 至 %3 年的安排</translation>
    </message>
    <message>
        <source>%1 lies before %2</source>
        <translation>%1 早于 %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>--to %1 lies before --from %2</source>
        <translation>--to %1 早于 --from %2</translation>
    </message>
    <message>
        <source>--include %1 is not a list of %2, separated by commas, each once</source>
        <translation>--include %1 不是由 %2 组成、以逗号分隔、每项只出现一次的列表</translation>
    </message>
    <message>
        <source>the official holidays of %1 are not known yet</source>
        <translation>%1 年的法定节假日安排尚未公布</translation>
    </message>
    <message>
        <source>the official holidays of %1 to %2 are not known yet</source>
        <translation>%1 至 %2 年的法定节假日安排尚未公布</translation>
    </message>
    <message>
        <source>the official holidays of some of these years are not known yet</source>
        <translation>这些年中有些年的法定节假日安排尚未公布</translation>
    </message>
    <message>
        <source>%1; the data holds the schedules of %2 to %3</source>
        <translation>%1；数据中有 %2 至 %3 年的安排</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>标准输出已关闭</translation>
    </message>
    <message>
        <source>Please enter your net name!</source>
        <translation>请输入你的网名！</translation>
    </message>
    <message>
        <source>Please enter your number!</source>
        <translation>请输入你的号码！</translation>
    </message>
    <message>
        <source>Please enter your QQ number!</source>
        <translation>请输入你的QQ号码！</translation>
    </message>
    <message>
        <source>Please enter an 11-digit mobile phone number!</source>
        <translation>请输入11位手机号码！</translation>
    </message>
    <message>
        <source>dream.dll holds no phone number reading for the key %1</source>
        <translation>dream.dll 中没有键 %1 的手机号码解读</translation>
    </message>
    <message>
        <source>the man&apos;s animal %1 is none of the twelve zodiac animals; write one of these: %2</source>
        <translation>男方的生肖 %1 不是十二生肖之一，请写其中一个字：%2</translation>
    </message>
    <message>
        <source>the woman&apos;s animal %1 is none of the twelve zodiac animals; write one of these: %2</source>
        <translation>女方的生肖 %1 不是十二生肖之一，请写其中一个字：%2</translation>
    </message>
    <message>
        <source>VeltaBirth.dll holds no pairing for %1</source>
        <translation>VeltaBirth.dll 中没有%1的配对</translation>
    </message>
    <message>
        <source>the pairing text for %1 in VeltaBirth.dll has %2 places that are not hexadecimal numbers; they were skipped</source>
        <translation>VeltaBirth.dll 中%1的配对文字有 %2 处不是十六进制数，已略过</translation>
    </message>
    <message>
        <source>%1 wants a whole number, not %2</source>
        <translation>%1 需要一个整数，而不是 %2</translation>
    </message>
    <message>
        <source>--activity %1 is no word of the almanac&apos;s 宜 and 忌 lists; the closest are: %2</source>
        <translation>--activity %1 不是黄历宜忌里的词；最接近的有：%2</translation>
    </message>
    <message>
        <source>-o writes a feed; add --ics</source>
        <translation>-o 用于写日历文件；请加上 --ics</translation>
    </message>
    <message>
        <source>today, by the system clock, %1 lies outside the almanac data, which covers %2 to %3</source>
        <translation>按系统时钟，今天 %1 在黄历数据之外，黄历数据覆盖 %2 至 %3</translation>
    </message>
    <message>
        <source>--from %1 lies outside the almanac data, which covers %2 to %3</source>
        <translation>--from %1 在黄历数据之外，黄历数据覆盖 %2 至 %3</translation>
    </message>
    <message>
        <source>--person %1 is not DATE[ HH:MM] (1990-05-01 or &apos;1990-05-01 13:30&apos;)</source>
        <translation>--person %1 不是 DATE[ HH:MM]（1990-05-01 或 &apos;1990-05-01 13:30&apos;）</translation>
    </message>
    <message>
        <source>%1 No feed was written.</source>
        <translation>%1没有写出日历文件。</translation>
    </message>
    <message>
        <source>TO_YEAR %1 lies before FROM_YEAR %2</source>
        <translation>TO_YEAR %1 早于 FROM_YEAR %2</translation>
    </message>
    <message>
        <source>%1 lies outside the computed calendar, which covers %2 to %3</source>
        <translation>%1 在推算的历法之外，历法覆盖 %2 至 %3</translation>
    </message>
    <message>
        <source>a person&apos;s Gregorian birth, the date in any one-argument form (00:00 when left out), once per person: 人员1, 人员2, …; days that clash with a person&apos;s zodiac animal are left out</source>
        <translation>一个人的公历生日，日期可用任何单参数写法（不写时刻为 00:00），每人一次：人员1、人员2 …；与某人生肖相冲的日子不列出</translation>
    </message>
    <message>
        <source>%1 is no word of the almanac&apos;s 宜 and 忌 lists; the closest are: %2</source>
        <translation>%1 不是黄历宜忌中用到的词；最接近的有：%2</translation>
    </message>
    <message>
        <source>on the first day of a month and the day of a solar term: where the calendar of the time had another day, or the moment lies too near midnight for the forecast of ΔT (see terms); empty on other days</source>
        <translation>每月初一与节气当天：当时历书所定日子不同之处，或时刻离子夜太近、ΔT 预报无法确定之处（见 terms）；其他日子为空</translation>
    </message>
    <message>
        <source>{note}</source>
        <translation>{note}</translation>
    </message>
    <message>
        <source>the new moon&apos;s moment in Beijing time, YYYY-MM-DD HH:MM:SS</source>
        <translation>朔的时刻，北京时间，YYYY-MM-DD HH:MM:SS</translation>
    </message>
    <message>
        <source>no entry for that day, phone key or pair of animals, star signs or blood types, a date outside {first} to {last}, or a search span reaching past the almanac data (the search&apos;s lines are printed all the same)</source>
        <translation>该日、该手机号码尾数或该组生肖、星座、血型没有记录，日期不在 {first} 至 {last} 之间，或查询范围超出黄历数据（已查到的结果照样输出）</translation>
    </message>
    <message>
        <source>why ITEM is (or is not) on the 宜 or 忌 list of DATE</source>
        <translation>说明 DATE 的宜或忌中为何有（或没有）ITEM</translation>
    </message>
    <message>
        <source>YEAR MONTH: whole numbers, leading zeros optional (2015 6, 2015 06, 2015-6, 2015-06), from {computedFirst} to {computedLast}. {holidayFile} {sky}</source>
        <translation>YEAR MONTH：整数，前导零可有可无（2015 6、2015 06、2015-6、2015-06），从 {computedFirst} 至 {computedLast}。{holidayFile}{sky}</translation>
    </message>
    <message>
        <source>the moments of the new moons in those years, in time order</source>
        <translation>这些年中各次朔的时刻，按时间先后</translation>
    </message>
    <message>
        <source>the star-sign pairing of two signs, or of the signs of two birthdays, from VeltaBirth.dll</source>
        <translation>两个星座或两个生日所属星座的配对，取自 VeltaBirth.dll</translation>
    </message>
    <message>
        <source>SIGN-OR-DATE: a star sign, 座 optional: {signs}; or a birthday as one argument, YYYY-MM-DD or &apos;YYYY-MM-DD HH:MM&apos; (any one-argument form of a date), its sign by the calendar&apos;s table. Within a day of the Sun&apos;s entry into a sign the memo gives that moment, and with a birth time the Sun&apos;s sign then, in Beijing time, for 1800 to 2200</source>
        <translation>SIGN-OR-DATE：星座名，“座”字可省：{signs}；或一个参数写成的生日，YYYY-MM-DD 或 &apos;YYYY-MM-DD HH:MM&apos;（日期的任一单参数写法），星座按万年历的表查得。生日与太阳入某星座相距一日以内时，结果写出入座时刻；给出出生时间时，写出当时太阳所在的星座（北京时间，1800 至 2200 年）</translation>
    </message>
    <message>
        <source>the blood-type pairing of two blood types, from VeltaBirth.dll</source>
        <translation>两种血型的配对，取自 VeltaBirth.dll</translation>
    </message>
    <message>
        <source>TYPE: {bloodTypes}, in either case, 型 optional</source>
        <translation>TYPE：{bloodTypes}，大小写均可，“型”字可省</translation>
    </message>
    <message>
        <source>YEAR, TO_YEAR: whole numbers; the years the data holds a schedule for are named when one is not among them. {holidayFile}</source>
        <translation>YEAR、TO_YEAR：整数；所给年份不在数据之内时，会列出数据中有安排的年份。{holidayFile}</translation>
    </message>
    <message>
        <source>DATE: YYYY-MM-DD, from {first} to {last}. {holidayFile}</source>
        <translation>DATE：YYYY-MM-DD，从 {first} 至 {last}。{holidayFile}</translation>
    </message>
    <message>
        <source>Outside 1901 to 2050, beyond the lunar tables, the calendar is computed from the sky. Solar terms and new moons are reckoned in Beijing standard time (UTC+8) throughout, the meridian the calendar has been reckoned for since 1929; before that it was reckoned for Beijing&apos;s own meridian (116°25&apos;E), where it was computed: by the Qing court&apos;s own methods to 1911, then in Beijing&apos;s local mean time (UTC+7:45:40). Where the calendar issued at the time put a month&apos;s first day or a solar term on another day, the calendar follows it: six months and 36 solar terms of 1800 to 1900 (Yuk Tung Liu&apos;s Chinese calendar data, tabulated from the almanacs of the time), and the months beginning 1914-11-17, 1916-02-03 and 1920-11-10, whose new moons fell minutes after midnight by UTC+8 but before it in local mean time (Yuk Tung Liu, &quot;Rules for the Chinese Calendar&quot;: the 120°E meridian only since 1929). Beyond 2025, ΔT (TT − UT) is the forecast of F. Espenak and J. Meeus (&quot;Five Millennium Canon of Solar Eclipses&quot;, NASA TP-2006-214141, its polynomials from 2005), joined to the observed value of 2025: 107 s in 2057, 203 s in 2100, 442 s in 2200, where the Swiss Ephemeris 2.10 forecasts 77, 93 and 163 s. A moment nearer midnight than the two forecasts differ may fall on the other day. The note says so.</source>
        <translation>1901 至 2050 年以外，农历表之外，历法由天象推算。节气与朔的时刻一律按北京标准时间（UTC+8）计算，这是 1929 年以来历法所依的子午线；此前历法按北京本地子午线（东经 116°25′）推算：1911 年以前用清廷自己的方法，此后用北京地方平时（UTC+7:45:40）。当时颁行的历书把某月初一或某节气排在另一天的，历法从之：1800 至 1900 年的六个月与 36 个节气（刘玉栋据当时历书整理的中国历法数据），以及始于 1914-11-17、1916-02-03、1920-11-10 的三个月，其朔按 UTC+8 在子夜后几分钟，按地方平时则在子夜前（据刘玉栋所撰中国历法规则一文：1929 年起才用东经 120° 子午线）。2025 年以后，ΔT（TT − UT）采用 F. Espenak 与 J. Meeus 的预报（其《五千年日食典》，NASA TP-2006-214141，2005 年起的多项式），并与 2025 年的实测值衔接：2057 年 107 秒，2100 年 203 秒，2200 年 442 秒，而瑞士星历表 2.10 的预报为 77、93、163 秒。时刻离子夜比两种预报之差还近的，可能落在另一天，备注栏会说明。</translation>
    </message>
    <message>
        <source>A year of holidays can be added or corrected in holidays.tsv in the user data folder ($XDG_DATA_HOME/Lumora, else ~/.local/share/Lumora): one day a line, YYYY-MM-DD&lt;TAB&gt;休|班&lt;TAB&gt;NAME as holidays prints them, lines starting with # passed over; a year found there replaces the data&apos;s wholly, and a line that cannot be read is named in a warning and left out.</source>
        <translation>可在用户数据文件夹（$XDG_DATA_HOME/Lumora，否则 ~/.local/share/Lumora）的 holidays.tsv 中增补或更正某年的节假日：每行一天，格式与 holidays 的输出相同，即 YYYY-MM-DD&lt;TAB&gt;休|班&lt;TAB&gt;名称，以 # 开头的行略过；文件中出现的年份整体取代数据中的该年，读不懂的行会在警告中指明并略去。</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>该行不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>the line is not the 3 tab-separated fields DATE&lt;TAB&gt;休|班&lt;TAB&gt;NAME (fields found: %1)</source>
        <translation>该行不是以制表符分隔的 3 个字段 日期&lt;TAB&gt;休|班&lt;TAB&gt;名称（实有字段：%1）</translation>
    </message>
    <message>
        <source>%1 is not a day written YYYY-MM-DD</source>
        <translation>%1 不是写成 YYYY-MM-DD 的日期</translation>
    </message>
    <message>
        <source>%1 is neither 休 (a day off) nor 班 (a make-up workday)</source>
        <translation>%1 既不是“休”（放假）也不是“班”（调休上班）</translation>
    </message>
    <message>
        <source>the holiday&apos;s name is empty</source>
        <translation>节假日名称为空</translation>
    </message>
    <message>
        <source>the name %1 holds a control character</source>
        <translation>名称 %1 含有控制字符</translation>
    </message>
    <message>
        <source>%1 is listed already, on line %2</source>
        <translation>%1 已在第 %2 行列出</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB</source>
        <translation>%1 大于 %2 KiB</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>无法读取 %1（%2）</translation>
    </message>
    <message>
        <source>%1: warning: %2; only the shipped holidays are shown</source>
        <translation>%1：警告：%2；只显示程序自带的节假日</translation>
    </message>
    <message>
        <source>%1: warning: %2:%3: %4; the line is left out</source>
        <translation>%1：警告：%2:%3：%4；该行已略去</translation>
    </message>
    <message>
        <source>%1: warning: %2: %3 more lines are left out</source>
        <translation>%1：警告：%2：另有 %3 行已略去</translation>
    </message>
    <message>
        <source>; the holiday file %1 adds %2</source>
        <translation>；节假日文件 %1 补充了 %2</translation>
    </message>
    <message>
        <source>VeltaBirth.dll holds no reading of %1 and %2</source>
        <translation>VeltaBirth.dll 中没有 %1 与 %2 的配对解说</translation>
    </message>
    <message>
        <source>%1 is neither a star sign (%2, 座 optional) nor DATE[ HH:MM] (1990-05-01 or &apos;1990-05-01 13:30&apos;)</source>
        <translation>%1 既不是星座（%2，“座”字可省），也不是 日期[ 时:分]（1990-05-01 或 &apos;1990-05-01 13:30&apos;）</translation>
    </message>
    <message>
        <source>%1 is not a blood type; give one of %2</source>
        <translation>%1 不是血型；请给出 %2 之一</translation>
    </message>
    <message>
        <source>the dream book&apos;s entries for a dream, best first, from dream.dll</source>
        <translation>解梦书中与梦相符的条目，最相符的在前，取自 dream.dll</translation>
    </message>
    <message>
        <source>WORDS: what was dreamt, in Chinese characters (梦见蛇咬手; 梦见 and 梦到 may lead), full pinyin (she) or pinyin initials (mjs); words given apart are read as one. Nothing found: status 1 and the closest headwords</source>
        <translation>WORDS：梦见的内容，可写汉字（梦见蛇咬手；开头可带“梦见”“梦到”）、全拼（she）或拼音首字母（mjs）；分开给出的几个词当作一句。找不到时退出状态为 1，并列出最接近的词条</translation>
    </message>
    <message>
        <source>%1 holds no word to look for; write what was dreamt in Chinese characters or pinyin</source>
        <translation>%1 中没有可查的词；请用汉字或拼音写出梦见的内容</translation>
    </message>
    <message>
        <source>no dream matches %1; the closest headwords: %2</source>
        <translation>没有与 %1 相符的梦；最接近的词条：%2</translation>
    </message>
    <message>
        <source>then the day&apos;s duty god (值神), lunar mansion (星宿) and the directions of the gods of joy, fortune and wealth and of the two nobles (吉神方位), each after an empty line; on the day of a solar term &quot;节气:NAME HH:MM:SS&quot;, on the day of a new moon &quot;朔:HH:MM:SS&quot; (Beijing time), likewise; on an official holiday last, as in the almanac window, 节假日:NAME and 休 or 班 in full-width parentheses</source>
        <translation>再各空一行，写出当日值神、星宿，以及喜神、福神、财神与阳贵、阴贵的方位（吉神方位）；节气当天同样写“节气:名称 HH:MM:SS”，朔日写“朔:HH:MM:SS”（北京时间）；法定节假日最后写“节假日:名称（休）”或“节假日:名称（班）”，与黄历窗口一致</translation>
    </message>
    <message>
        <source>then, after an empty line, one tab-separated line per item of the 宜 and 忌 lists: 宜 or 忌, the item, and the gods of the day whose lists in 协纪辨方书 卷十 name it, each with the rule that places it on the day, joined by full-width semicolons; 无对应神煞 where no god accounts for the item, 原表未列 in full-width parentheses after a god the rules place on the day but the almanac&apos;s lists leave out</source>
        <translation>再空一行，宜、忌每一项各占一行，以制表符分隔：宜或忌、该项，以及当日在《协纪辨方书》卷十中列有此项的神煞，各附其值日的规则，以“；”相连；没有神煞对应时写“无对应神煞”；规则排在当日而黄历原表未列的神煞后注“（原表未列）”</translation>
    </message>
    <message>
        <source>DATE: {dates}. {computedEntries} ITEM: a word of the almanac&apos;s 宜 and 忌 lists (结婚 for 嫁娶). The answer is the item, a full-width colon and 不宜 for an item of the 忌 list or 宜 for one of the 宜 list, with the reasons as almanac --why gives them, or 未列入 for an item of neither, with what the day&apos;s gods say of it. Another word is refused with the five closest words of the lists</source>
        <translation>DATE：{dates}。{computedEntries} ITEM：黄历宜忌中用到的词（结婚即嫁娶）；忌中的项答“嫁娶：不宜，因为 …”，宜中的项答“…：宜，因为 …”，理由与 almanac --why 相同；两者都没有的项答“…：未列入：…”，并写出当日神煞对它的说法。其他词不予接受，并列出宜忌中最接近的五个词</translation>
    </message>
    <message>
        <source>empty, or notes in Chinese joined by full-width semicolons: where the calendar of the time had another day (时人历书), or where the moment lies nearer midnight than two forecasts of ΔT differ (ΔT未定)</source>
        <translation>为空，或以“；”相连的中文说明：当时历书另有日子（时人历书以1804-08-05为七月初一之类），或时刻离子夜比两种 ΔT 预报之差还近（ΔT未定：距子夜4秒，两种ΔT预报相差32秒，或在2057-09-28之类）</translation>
    </message>
</context>
</TS>
