'use strict';

// Checks the data folder as the plug-in reads it: CP949 bytes, ',' between cells, CR LF after
// every row, and the contents the calendar relies on.

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const iconv = require('iconv-lite');
const { generate, buildHolidayRows } = require('../generate');

const DATA = path.join(__dirname, '..', '..', '..', 'data', 'calendar');

function listFiles(folder) {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((e) => (e.isDirectory()
    ? listFiles(path.join(folder, e.name)).map((f) => path.join(e.name, f))
    : [e.name])).sort();
}

// Splits a file into rows of cells, failing on anything the plug-in's reader would misread.
function readCsv(relative, folder = DATA) {
  const bytes = fs.readFileSync(path.join(folder, relative));
  assert.notDeepStrictEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], `${relative}: BOM`);
  const text = iconv.decode(bytes, 'cp949');
  assert.ok(!text.includes('\ufffd'), `${relative}: bytes that are not CP949`);
  assert.ok(iconv.encode(text, 'cp949').equals(bytes), `${relative}: does not re-encode`);
  assert.ok(text.endsWith('\r\n'), `${relative}: last row without CR LF`);
  const lines = text.slice(0, -2).split('\r\n');
  for (const line of lines) {
    assert.ok(!/[\r\n]/.test(line), `${relative}: bare CR or LF in "${line}"`);
  }
  const rows = lines.map((line) => line.split(','));
  for (const row of rows) {
    assert.strictEqual(row.length, rows[0].length, `${relative}: row "${row}" has a wrong cell count`);
  }
  return rows;
}

test('the generator is deterministic and the data folder is its current output', async () => {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'datagen-'));
  try {
    await generate(out);
    const files = listFiles(out);
    assert.deepStrictEqual(files, listFiles(DATA).filter((f) => f !== 'calendar.pref'));
    for (const f of files) {
      assert.ok(fs.readFileSync(path.join(out, f)).equals(fs.readFileSync(path.join(DATA, f))), f);
    }
  } finally {
    fs.rmSync(out, { recursive: true, force: true });
  }
});

test('Lunar.csv covers 1900-01-01 to 2050-12-31 once each, in order', () => {
  const rows = readCsv('Lunar.csv');
  assert.strictEqual(rows[0].length, 8);
  const data = rows.slice(1);
  const days = (Date.UTC(2050, 11, 31) - Date.UTC(1900, 0, 1)) / 86400000 + 1;
  assert.strictEqual(data.length, days);
  data.forEach((r, i) => {
    const d = new Date(Date.UTC(1900, 0, 1) + i * 86400000);
    assert.deepStrictEqual(r.slice(0, 3).map(Number),
      [d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate()]);
    assert.ok(r.slice(0, 7).every((c) => /^(0|[1-9][0-9]*)$/.test(c)), `row ${r}`);
  });
  assert.deepStrictEqual(data[0], ['1900', '1', '1', '1899', '12', '1', '0', '갑술']);
});

// Position of a day name in the 60-day cycle (0 for 갑자), or -1 for anything else.
function cycleIndex(name) {
  const stem = '갑을병정무기경신임계'.indexOf(name[0]);
  const branch = '자축인묘진사오미신유술해'.indexOf(name[1]);
  if (name.length !== 2 || stem < 0 || branch < 0 || stem % 2 !== branch % 2) {
    return -1;
  }
  let index = stem;
  while (index % 12 !== branch) {
    index += 10;
  }
  return index;
}

test('Lunar.csv known lunar dates and day names', () => {
  const data = readCsv('Lunar.csv').slice(1);
  data.forEach((r, i) => {
    const index = cycleIndex(r[7]);
    assert.ok(index >= 0, `${r.slice(0, 3).join('-')}: "${r[7]}" is not a day name`);
    if (i) {
      assert.strictEqual(index, (cycleIndex(data[i - 1][7]) + 1) % 60, `${r.slice(0, 3).join('-')} breaks the cycle`);
    }
  });
  const byDate = new Map(data.map((r) => [r.slice(0, 3).join('-'), r]));
  // solar date -> [lunar year, month, day, leap, day name]; the names are those of the
  // Julian day rule (cycle position = (JDN + 49) mod 60, 0 for 갑자).
  const cases = [
    ['1900-1-31', 1900, 1, 1, 0, '갑진'], // lunar new year 1900
    ['2000-1-1', 1999, 11, 25, 0, '무오'],
    ['2017-6-24', 2017, 5, 1, 1, '임오'], // leap 5th month of 2017
    ['2024-2-10', 2024, 1, 1, 0, '갑진'],
    ['2024-2-9', 2023, 12, 30, 0, '계묘'],
    ['2025-1-29', 2025, 1, 1, 0, '무술'],
    ['2025-7-25', 2025, 6, 1, 1, '을미'], // leap 6th month of 2025
    ['2020-5-23', 2020, 4, 1, 1, '병인'], // leap 4th month of 2020
    ['2027-2-7', 2027, 1, 1, 0, '정사'],
    ['2050-12-31', 2050, 11, 18, 0, '을유'],
  ];
  for (const [solar, ...expected] of cases) {
    const r = byDate.get(solar);
    assert.deepStrictEqual([...r.slice(3, 7).map(Number), r[7]], expected, solar);
  }
});

test('SolarTerm.csv has the 24 terms of 2027 in date order', () => {
  const rows = readCsv('SolarTerm.csv');
  assert.deepStrictEqual(rows[0], ['SOLAR_TERM_NAME1', 'SOLAR_TERM_NAME2', 'SOLAR_TERM', 'SOLAR_MONTH', 'SOLAR_DAY']);
  const data = rows.slice(1);
  assert.strictEqual(data.length, 24);
  data.forEach((r, i) => assert.strictEqual(Number(r[2]), (285 + 15 * i) % 360, r[0]));
  const stamps = data.map((r) => Date.UTC(2027, r[3] - 1, r[4]));
  stamps.forEach((t, i) => i && assert.ok(t > stamps[i - 1], data[i][0]));
  const find = (name) => data.find((r) => r[0] === name);
  assert.deepStrictEqual(find('소한'), ['소한', '小寒', '285', '1', '5']);
  assert.deepStrictEqual(find('입춘'), ['입춘', '立春', '315', '2', '4']);
  assert.deepStrictEqual(find('춘분'), ['춘분', '春分', '0', '3', '21']);
  assert.deepStrictEqual(find('하지'), ['하지', '夏至', '90', '6', '21']);
  assert.deepStrictEqual(find('동지'), ['동지', '冬至', '270', '12', '22']);
});

test('Holiday.csv holds the 24 public holidays of 2027, each with its own description', () => {
  const holidays = readCsv('Holiday.csv');
  assert.deepStrictEqual(holidays[0], ['YEAR', 'MONTH', 'DAY', 'COLOR', 'DESCRIPTION']);
  assert.deepStrictEqual(holidays.slice(1).map((r) => r.join(',')), [
    '0,1,1,1,1월 1일',
    '0,2,6,1,설날 전날', '0,2,7,1,설날', '0,2,8,1,설날 다음 날', '0,2,9,1,대체공휴일(설날)',
    '0,3,1,1,3ㆍ1절',
    '0,5,1,1,노동절', '0,5,3,1,대체공휴일(노동절)',
    '0,5,5,1,어린이날',
    '0,5,13,1,부처님 오신 날',
    '0,6,6,1,현충일',
    '0,7,17,1,제헌절', '0,7,19,1,대체공휴일(제헌절)',
    '0,8,15,1,광복절', '0,8,16,1,대체공휴일(광복절)',
    '0,9,14,1,추석 전날', '0,9,15,1,추석', '0,9,16,1,추석 다음 날',
    '0,10,3,1,개천절', '0,10,4,1,대체공휴일(개천절)',
    '0,10,9,1,한글날', '0,10,11,1,대체공휴일(한글날)',
    '0,12,25,1,기독탄신일', '0,12,27,1,대체공휴일(기독탄신일)',
  ]);
  const names = holidays.slice(1).map((r) => r[4].toLowerCase());
  assert.strictEqual(new Set(names).size, 24);
});

test('holiday rows: shared days and repeated names stay one row per date and distinct', () => {
  const rows = buildHolidayRows(2030, {
    '2030-05-05': ['어린이날', '부처님 오신 날'],
    '2030-01-01': ['1월 1일'],
    '2030-06-03': ['임시공휴일'],
    '2030-10-02': ['임시공휴일'],
  });
  assert.deepStrictEqual(rows.slice(1).map((r) => r.join(',')), [
    '0,1,1,1,1월 1일', '0,5,5,1,어린이날·부처님 오신 날',
    '0,6,3,1,임시공휴일 (6월 3일)', '0,10,2,1,임시공휴일 (10월 2일)',
  ]);
  assert.throws(() => buildHolidayRows(2030, { '2031-01-01': ['1월 1일'] }), /2031-01-01/);
});

test('another target year: its holidays and solar terms, or a clear failure that writes nothing', async () => {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'datagen-'));
  try {
    await generate(out, 2026);
    const holidays = readCsv('Holiday.csv', out).slice(1);
    assert.strictEqual(holidays.length, 22);
    assert.deepStrictEqual(holidays.slice(1, 4).map((r) => r.slice(1, 3).join('-') + ' ' + r[4]),
      ['2-16 설날 전날', '2-17 설날', '2-18 설날 다음 날']);
    const terms = readCsv('SolarTerm.csv', out).slice(1);
    assert.strictEqual(terms.length, 24);
    assert.deepStrictEqual(terms.find((r) => r[0] === '입춘'), ['입춘', '立春', '315', '2', '4']);
    assert.ok(fs.readFileSync(path.join(out, 'Lunar.csv')).equals(fs.readFileSync(path.join(DATA, 'Lunar.csv'))));

    const none = path.join(out, 'none');
    await assert.rejects(generate(none, 2017), /no public holiday list for 2017 \(it covers 2018 to 2027\)/);
    assert.ok(!fs.existsSync(none));
  } finally {
    fs.rmSync(out, { recursive: true, force: true });
  }
});

test('CustomPaperSize.csv', () => {
  const papers = readCsv('CustomPaperSize.csv');
  assert.deepStrictEqual(papers[0], ['NAME', 'WIDTH', 'HEIGHT']);
  assert.deepStrictEqual(papers[2], ['A4', '210', '297']);
  for (const r of papers.slice(1)) {
    assert.ok(r[0] && /^[1-9][0-9]*$/.test(r[1]) && /^[1-9][0-9]*$/.test(r[2]), r.join(','));
  }
});

test('font style sets: index in name order, 57 keys in writer order', () => {
  const index = readCsv(path.join('FontStyles', 'fontstyles.csv'));
  assert.deepStrictEqual(index, [['KEY', 'FILENAME'], ['Basic', 'Basic.csv'], ['Classic', 'Classic.csv']]);
  const elements = ['MONTH_TITLE', 'WEEK_HEADER', 'DAY_DATE', 'DAY_TEXT', 'DAY_LUNAR', 'DAY_HOLIDAY', 'DAY_SOLARTERM'];
  const props = ['FONTNAME', 'FONTFACE', 'FONTCOLORUID', 'FONTSIZE', 'FONTXSCALE', 'FONTYSCALE', 'LEFTINDENT', 'TOPINDENT'];
  const keys = ['WORK_PATH', ...elements.flatMap((e) => props.map((p) => `${e}_${p}`))];
  for (const [, file] of index.slice(1)) {
    const rows = readCsv(path.join('FontStyles', file));
    assert.deepStrictEqual(rows[0], ['KEY', 'VALUE']);
    assert.deepStrictEqual(rows.slice(1).map((r) => r[0]), keys, file);
    const v = new Map(rows.slice(1));
    for (const e of elements) {
      assert.ok(['NanumGothic', 'NanumMyeongjo', 'NanumBarunGothic'].includes(v.get(`${e}_FONTNAME`)), file);
      assert.ok(['Regular', 'Bold'].includes(v.get(`${e}_FONTFACE`)), file);
      assert.strictEqual(v.get(`${e}_FONTCOLORUID`), '0');
      assert.strictEqual(v.get(`${e}_FONTXSCALE`), '100');
      assert.strictEqual(v.get(`${e}_FONTYSCALE`), '100');
    }
  }
});
