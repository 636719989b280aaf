<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>WindowWords</name>
    <message>
        <source>没有 %1 的黄历记录（数据覆盖 %2 至 %3）</source>
        <translation>no almanac entry for %1 (the data covers %2 to %3)</translation>
    </message>
    <message>
        <source>黄历数据中 %1 的记录</source>
        <translation>the almanac data&apos;s record of %1</translation>
    </message>
    <message>
        <source>黄历数据中 %1 的时辰有 %2 个，应为 %3 个</source>
        <translation>the almanac data holds %2 double-hours for %1 instead of %3</translation>
    </message>
    <message>
        <source>黄历数据中的日期“%1”无效</source>
        <translation>the almanac data holds an invalid date &apos;%1&apos;</translation>
    </message>
    <message>
        <source>黄历数据 %1 的冲煞“%2”无法识别</source>
        <translation>the almanac data&apos;s clash &apos;%2&apos; of %1 cannot be read</translation>
    </message>
    <message>
        <source>黄历数据中没有 %1 至 %2 的记录，无法测算。</source>
        <translation>The almanac data holds no records of %1 to %2; nothing could be searched.</translation>
    </message>
    <message>
        <source>黄历数据只到 %1，%2 至 %3 共 %4 天无法测算。</source>
        <translation>The almanac data ends on %1; the days from %2 to %3 could not be searched (%4 in all).</translation>
    </message>
    <message>
        <source>黄历数据从 %1 开始，%2 至 %3 共 %4 天无法测算。</source>
        <translation>The almanac data begins on %1; the days from %2 to %3 could not be searched (%4 in all).</translation>
    </message>
    <message>
        <source>黄历数据缺少 %1 的记录，这一天没有测算。</source>
        <translation>The almanac data lacks the record of %1; that day was not searched.</translation>
    </message>
    <message>
        <source>黄历数据缺少其中 %1 天的记录（最早 %2，最晚 %3），这些日子没有测算。</source>
        <translation>The almanac data lacks the records of %1 of these days (the first %2, the last %3); they were not searched.</translation>
    </message>
    <message>
        <source>节假日数据中的日期“%1”无效</source>
        <translation>the holiday data holds an invalid date &apos;%1&apos;</translation>
    </message>
    <message>
        <source>节假日数据中 %1 的记录</source>
        <translation>the holiday data&apos;s record of %1</translation>
    </message>
    <message>
        <source>是“%1”，不是“休”或“班”</source>
        <translation>is &apos;%1&apos;, neither 休 nor 班</translation>
    </message>
    <message>
        <source>是空的</source>
        <translation>is empty</translation>
    </message>
    <message>
        <source>含有控制字符</source>
        <translation>holds a control character</translation>
    </message>
    <message>
        <source>%1已损坏：%2 表的字段 %3 %4</source>
        <translation>%1 is damaged: in the table %2 the field %3 %4</translation>
    </message>
    <message>
        <source>没有值</source>
        <translation>has no value</translation>
    </message>
    <message>
        <source>找不到数据文件：%1</source>
        <translation>the data file is missing: %1</translation>
    </message>
    <message>
        <source>数据文件的位置上是一个文件夹：%1</source>
        <translation>a folder stands where the data file should be: %1</translation>
    </message>
    <message>
        <source>数据文件不是普通文件：%1</source>
        <translation>the data file is not a regular file: %1</translation>
    </message>
    <message>
        <source>没有读取数据文件的权限：%1</source>
        <translation>no permission to read the data file: %1</translation>
    </message>
    <message>
        <source>无法读取数据文件：%1（%2）</source>
        <translation>cannot read the data file: %1 (%2)</translation>
    </message>
    <message>
        <source>数据文件已损坏或不是数据库：%1</source>
        <translation>the data file is damaged or not a database: %1</translation>
    </message>
    <message>
        <source>请选择年!</source>
        <translation>Please choose a year!</translation>
    </message>
    <message>
        <source>请选择月!</source>
        <translation>Please choose a month!</translation>
    </message>
    <message>
        <source>请选择日!</source>
        <translation>Please choose a day!</translation>
    </message>
    <message>
        <source>请选择有效的日期!</source>
        <translation>Please choose a valid date!</translation>
    </message>
    <message>
        <source>数据文件的路径太长，无法打开（%1 字节，最多 %2 字节）：%3</source>
        <translation>the data file&apos;s path is too long to open (%1 bytes, at most %2): %3</translation>
    </message>
    <message>
        <source>数据表</source>
        <translation>table</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>field</translation>
    </message>
    <message>
        <source>数据文件中没有%1 %2：%3</source>
        <translation>the data file has no %1 %2: %3</translation>
    </message>
    <message>
        <source>无法打开数据文件：%1（%2）</source>
        <translation>cannot open the data file: %1 (%2)</translation>
    </message>
    <message>
        <source>数据查询没有返回记录</source>
        <translation>the data query returned no record</translation>
    </message>
    <message>
        <source>数据文件中没有字段 %1：%2</source>
        <translation>the data file has no field %1: %2</translation>
    </message>
    <message>
        <source>数据文件中没有第 %1 个字段：%2</source>
        <translation>the data file has no field number %1: %2</translation>
    </message>
    <message>
        <source>无法保存：%1 的符号链接层层相连，找不到要写的文件，文件未保存</source>
        <translation>cannot save: the symbolic links from %1 lead on and on to no file to write; nothing was saved</translation>
    </message>
    <message>
        <source>%1（符号链接 %2 指向的文件）</source>
        <translation>%1 (the file the symbolic link %2 points to)</translation>
    </message>
    <message>
        <source>写入文件 %1 时出错（%2），文件未保存</source>
        <translation>writing the file %1 failed (%2); nothing was saved</translation>
    </message>
    <message>
        <source>无法打开 %1 写入（%2），文件未保存</source>
        <translation>cannot open %1 for writing (%2); nothing was saved</translation>
    </message>
    <message>
        <source>无法保存 %1：文件夹 %2 不存在，文件未保存</source>
        <translation>cannot save %1: the folder %2 does not exist; nothing was saved</translation>
    </message>
    <message>
        <source>无法在文件夹 %1 中写入文件（%2），%3 未保存</source>
        <translation>cannot write a file in the folder %1 (%2); %3 was not saved</translation>
    </message>
    <message>
        <source>无法保存：没有给出文件名，文件未保存</source>
        <translation>cannot save: no file name was given; nothing was saved</translation>
    </message>
    <message>
        <source>无法保存：%1 以“/”结尾，是文件夹而不是文件名，文件未保存</source>
        <translation>cannot save: %1 ends in &apos;/&apos;, a folder rather than a file name; nothing was saved</translation>
    </message>
    <message>
        <source>无法保存：%1 是一个文件夹，文件未保存</source>
        <translation>cannot save: %1 is a folder; nothing was saved</translation>
    </message>
    <message>
        <source>无法保存：文件 %1 是只读的，文件未保存</source>
        <translation>cannot save: the file %1 is read-only; nothing was saved</translation>
    </message>
    <message>
        <source>GBK 中没有字符“%1”，无法编码：%2</source>
        <translation>GBK has no character &apos;%1&apos;, so this cannot be encoded: %2</translation>
    </message>
    <message>
        <source>网名中没有一个有读音的字（表情符号、标点符号都没有读音），测不出性格，请输入汉字、字母或数字。</source>
        <translation>No character of the net name has a reading (emoji and punctuation have none), so no personality can be read; please enter Chinese characters, letters or digits.</translation>
    </message>
    <message>
        <source>“%1”不是有效的整数</source>
        <translation>&apos;%1&apos; is not a valid whole number</translation>
    </message>
    <message>
        <source>手机号码“%1”不足8位，取不到第8至11位</source>
        <translation>the phone number &apos;%1&apos; has fewer than 8 characters, so it has no 8th to 11th</translation>
    </message>
    <message>
        <source>手机号码“%1”的第8至11位“%2”不全是数字</source>
        <translation>the 8th to 11th characters &apos;%2&apos; of the phone number &apos;%1&apos; are not all digits</translation>
    </message>
    <message>
        <source>dream.dll 中键 %1 的手机号码解读</source>
        <translation>the phone number reading of the key %1 in dream.dll</translation>
    </message>
    <message>
        <source>VeltaBirth.dll 中%1的记录</source>
        <translation>the record of %1 in VeltaBirth.dll</translation>
    </message>
    <message>
        <source>%1的出生年份</source>
        <translation>The birth year of %1</translation>
    </message>
    <message>
        <source>请填写1到9999之间的数字</source>
        <translation>enter a number from 1 to 9999</translation>
    </message>
    <message>
        <source>%1的出生月份</source>
        <translation>The birth month of %1</translation>
    </message>
    <message>
        <source>请填写1到12之间的数字</source>
        <translation>enter a number from 1 to 12</translation>
    </message>
    <message>
        <source>%1的出生日</source>
        <translation>The birth day of %1</translation>
    </message>
    <message>
        <source>请填写1到31之间的数字</source>
        <translation>enter a number from 1 to 31</translation>
    </message>
    <message>
        <source>%1年%2月只有%3天</source>
        <translation>month %2 of %1 has only %3 days</translation>
    </message>
    <message>
        <source>%1的出生时辰</source>
        <translation>The birth hour of %1</translation>
    </message>
    <message>
        <source>请选择“子 0”到“子 23”中的一项，或填写0到23之间的小时数</source>
        <translation>choose one of &apos;子 0&apos; to &apos;子 23&apos;, or enter an hour from 0 to 23</translation>
    </message>
    <message>
        <source>%1的出生分钟</source>
        <translation>The birth minute of %1</translation>
    </message>
    <message>
        <source>请填写0到59之间的数字</source>
        <translation>enter a number from 0 to 59</translation>
    </message>
    <message>
        <source>请选择其中一项：%1</source>
        <translation>choose one of %1</translation>
    </message>
    <message>
        <source>吉日内容</source>
        <translation>The activity</translation>
    </message>
    <message>
        <source>要测算的事项是一个词，中间不能有空白</source>
        <translation>the activity is one word, without blanks</translation>
    </message>
    <message>
        <source>日子范围</source>
        <translation>The span of days</translation>
    </message>
    <message>
        <source>宜忌</source>
        <translation>宜 or 忌</translation>
    </message>
    <message>
        <source>请选择“宜”或“忌”</source>
        <translation>choose 宜 or 忌</translation>
    </message>
    <message>
        <source>排除冲煞方位</source>
        <translation>The excluded clash direction</translation>
    </message>
    <message>
        <source>只能是东、南、西、北</source>
        <translation>it can only be 东, 南, 西 or 北</translation>
    </message>
    <message>
        <source>没有填写%1。</source>
        <translation>%1 is not filled in.</translation>
    </message>
    <message>
        <source>%1“%2”无效，%3。</source>
        <translation>%1 &apos;%2&apos; is not valid: %3.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>VeltaBirth.dll 中%1与%2的%3配对</source>
        <translation>the %3 pairing of %1 and %2 in VeltaBirth.dll</translation>
    </message>
    <message>
        <source>不是 1 到 5</source>
        <translation>is not 1 to 5</translation>
    </message>
    <message>
        <source>VeltaBirth.dll 中星座%1的记录</source>
        <translation>the record of the star sign %1 in VeltaBirth.dll</translation>
    </message>
    <message>
        <source>不是十二星座之一</source>
        <translation>is not one of the twelve star signs</translation>
    </message>
    <message>
        <source>VeltaBirth.dll 中没有%1的记录</source>
        <translation>VeltaBirth.dll holds no record of %1</translation>
    </message>
    <message>
        <source>dream.dll 中第 %1 条梦</source>
        <translation>dream %1 in dream.dll</translation>
    </message>
</context>
</TS>
