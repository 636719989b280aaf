'use strict';
// Writes Lumora's table of official holidays: one line per day that the State
// Council's yearly schedules make an off day (休) or a make-up workday (班),
// three tab-separated fields (date, 休 or 班, the holiday's name), in date
// order, LF line ends, no header. Nothing depends on time zone or locale.
//
// Usage: node generate.js [output-path]   (stdout when no path is given)
//
// The run fails, writing nothing, when a date is not a real day, a day is both
// off and working, a name is empty, or a year between the first and the last
// has no schedule.

const fs = require('fs');
// The package's own build of its schedules: date -> "English name,中文名,days".
const { holidays, workdays } = require('chinese-days/dist/chinese-days.json');

const OFF = '休';
const WORK = '班';

// The package shortens three names; the notices write them out.
const NOTICE_NAMES = { 清明: '清明节', 端午: '端午节', 中秋: '中秋节' };

function isRealDay(text) {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  if (!m) return false;
  const [year, month, day] = m.slice(1).map(Number);
  const date = new Date(Date.UTC(year, month - 1, day));
  return date.getUTCFullYear() === year && date.getUTCMonth() === month - 1 && date.getUTCDate() === day;
}

// The Chinese name is the second of the comma-separated parts.
function chineseName(entry, date) {
  const parts = String(entry).split(',');
  const name = (parts[1] || '').trim();
  if (parts.length < 2 || name === '') throw new Error(`${date}: no Chinese name in "${entry}"`);
  if (/[\t\n\r]/.test(name)) throw new Error(`${date}: name "${name}" holds a tab or line break`);
  return NOTICE_NAMES[name] || name;
}

function rows() {
  const out = [];
  for (const [map, kind] of [[holidays, OFF], [workdays, WORK]]) {
    for (const [date, entry] of Object.entries(map)) {
      if (!isRealDay(date)) throw new Error(`"${date}" is not a real day`);
      out.push({ date, kind, name: chineseName(entry, date) });
    }
  }
  const both = Object.keys(holidays).filter((date) => date in workdays);
  if (both.length) throw new Error(`both off and working: ${both.join(', ')}`);
  out.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));

  const years = new Set(out.map((row) => Number(row.date.slice(0, 4))));
  const first = Math.min(...years);
  const last = Math.max(...years);
  for (let year = first; year <= last; ++year) {
    if (!years.has(year)) throw new Error(`no schedule for ${year}, between ${first} and ${last}`);
  }
  process.stderr.write(`${out.length} days, ${first} to ${last}\n`);
  return out;
}

const text = rows().map((row) => `${row.date}\t${row.kind}\t${row.name}\n`).join('');
if (process.argv[2]) fs.writeFileSync(process.argv[2], text);
else process.stdout.write(text);
