'use strict';
// Writes Lumora's table of official holidays: one line per day that the State
// Council's yearly schedules make an off day (休) or a make-up workday (班),
// three tab-separated fields (date, 休 or 班, the holiday's name), in date
// order, LF line ends, no header. Nothing depends on time zone or locale.
//
// Usage: node generate.js [output-path]   (stdout when no path is given)
//
// The days come from the chinese-days package, renamed to the notices' names,
// with corrections.tsv laid over them where the package departs from a notice.
// The result is then held against notices.tsv, each year's notice in figures.
//
// The run fails, writing nothing, when a date is not a real day, a day is both
// off and working, a name is empty, a year between the first and the last has
// no schedule, or a year's days disagree with its notice.

const fs = require('fs');
const path = require('path');
// The package's own build of its schedules: date -> "English name,中文名,days".
const { holidays, workdays } = require('chinese-days/dist/chinese-days.json');

const OFF = '休';
const WORK = '班';
const UNLISTED = '-';

// The package shortens three names; the notices write them out.
const NOTICE_NAMES = { 清明: '清明节', 端午: '端午节', 中秋: '中秋节' };

function isRealDay(text) {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  if (!m) return false;
  const [year, month, day] = m.slice(1).map(Number);
  const date = new Date(Date.UTC(year, month - 1, day));
  return date.getUTCFullYear() === year && date.getUTCMonth() === month - 1 && date.getUTCDate() === day;
}

function nextDay(text) {
  const date = new Date(`${text}T00:00:00Z`);
  date.setUTCDate(date.getUTCDate() + 1);
  return date.toISOString().slice(0, 10);
}

function checkName(name, where) {
  if (name === '') throw new Error(`${where}: no name`);
  if (/[\t\n\r]/.test(name)) throw new Error(`${where}: name "${name}" holds a tab or line break`);
  return name;
}

// The Chinese name is the second of the comma-separated parts.
function chineseName(entry, date) {
  const parts = String(entry).split(',');
  if (parts.length < 2) throw new Error(`${date}: no Chinese name in "${entry}"`);
  const name = checkName(parts[1].trim(), date);
  return NOTICE_NAMES[name] || name;
}

// The lines of one of the tables beside this script, without comments, split at tabs.
function tableLines(file, fields) {
  const where = path.join(__dirname, file);
  return fs.readFileSync(where, 'utf8').split('\n').flatMap((line, index) => {
    if (line === '' || line.startsWith('#')) return [];
    const parts = line.split('\t');
    if (parts.length !== fields) throw new Error(`${file}:${index + 1}: ${parts.length} fields, not ${fields}`);
    return [{ parts, at: `${file}:${index + 1}` }];
  });
}

// date -> { kind, name } as the package has it.
function packageDays() {
  const days = new Map();
  for (const [map, kind] of [[holidays, OFF], [workdays, WORK]]) {
    for (const [date, entry] of Object.entries(map)) {
      if (!isRealDay(date)) throw new Error(`"${date}" is not a real day`);
      if (days.has(date)) throw new Error(`both off and working: ${date}`);
      days.set(date, { kind, name: chineseName(entry, date) });
    }
  }
  return days;
}

function applyCorrections(days) {
  for (const { parts, at } of tableLines('corrections.tsv', 6)) {
    const [first, last, kind, name] = parts;
    if (!isRealDay(first) || !isRealDay(last) || last < first) throw new Error(`${at}: no span of days`);
    if (![OFF, WORK, UNLISTED].includes(kind)) throw new Error(`${at}: kind "${kind}"`);
    if (kind === UNLISTED ? name !== UNLISTED : !checkName(name, at)) throw new Error(`${at}: name "${name}"`);
    let changed = false;
    for (let date = first; date <= last; date = nextDay(date)) {
      const before = days.get(date);
      if (kind === UNLISTED) {
        changed = days.delete(date) || changed;
      } else if (!before || before.kind !== kind || before.name !== name) {
        days.set(date, { kind, name });
        changed = true;
      }
    }
    // A newer release may have mended the day itself; the line can go then.
    if (!changed) process.stderr.write(`${at}: the package already agrees, the line changes nothing\n`);
  }
}

// Each notice's span holds as many days off and make-up days as the notice, its days
// off run unbroken, one run a holiday, named and ordered as the notice has them, and
// every listed day lies in some notice's span.
function checkNotices(rows) {
  let previousLast = '';
  let covered = 0;
  for (const { parts, at } of tableLines('notices.tsv', 8)) {
    const [year, first, last, off, work, runs] = parts;
    if (!isRealDay(first) || !isRealDay(last) || first <= previousLast) throw new Error(`${at}: span out of order`);
    previousLast = last;
    const days = rows.filter((row) => row.date >= first && row.date <= last);
    covered += days.length;
    const mismatch = (what, got, want) => new Error(`${year}: ${what} ${got}, the notice ${want} (${at})`);
    const span = days.length ? `${days[0].date}..${days[days.length - 1].date}` : 'nothing';
    if (span !== `${first}..${last}`) throw mismatch('listed days span', span, `${first}..${last}`);
    const offDays = days.filter((row) => row.kind === OFF);
    const workDays = days.filter((row) => row.kind === WORK);
    if (offDays.length !== Number(off)) throw mismatch('days off', offDays.length, off);
    if (workDays.length !== Number(work)) throw mismatch('make-up days', workDays.length, work);
    const found = [];
    offDays.forEach((row, i) => {
      const previous = offDays[i - 1];
      if (!previous || previous.name !== row.name || nextDay(previous.date) !== row.date) found.push(row.name);
    });
    if (found.join(' ') !== runs) throw mismatch('runs', found.join(' '), runs);
    const stray = workDays.find((row) => !found.includes(row.name));
    if (stray) throw mismatch('make-up day', `${stray.date} ${stray.name}`, `names ${runs}`);
  }
  if (covered !== rows.length) throw new Error(`${rows.length - covered} days outside every notice in notices.tsv`);
}

function rows() {
  const days = packageDays();
  applyCorrections(days);
  const out = [...days].map(([date, { kind, name }]) => ({ date, kind, name }));
  out.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));

  const years = new Set(out.map((row) => Number(row.date.slice(0, 4))));
  const first = Math.min(...years);
  const last = Math.max(...years);
  for (let year = first; year <= last; ++year) {
    if (!years.has(year)) throw new Error(`no schedule for ${year}, between ${first} and ${last}`);
  }
  checkNotices(out);
  process.stderr.write(`${out.length} days, ${first} to ${last}\n`);
  return out;
}

const text = rows().map((row) => `${row.date}\t${row.kind}\t${row.name}\n`).join('');
if (process.argv[2]) fs.writeFileSync(process.argv[2], text);
else process.stdout.write(text);
