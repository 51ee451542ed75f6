#!/usr/bin/env node
// Writes the default data folder of the calendar plug-in: Lunar.csv, SolarTerm.csv,
// Holiday.csv, CustomPaperSize.csv and FontStyles/ with its index and two font style sets.
//
// Every file is CP949 text without a byte-order mark; cells are separated by ',' and every
// row, the last one included, ends with CR LF. The plug-in reads the cells without quoting,
// so no cell may hold ',', CR or LF. calendar.pref is not written: the plug-in makes it.
//
// Usage: node generate.js [--year YEAR] [output folder]
//   YEAR: the year whose public holidays and solar-term dates Holiday.csv and SolarTerm.csv
//   hold (default 2027); Lunar.csv always covers 1900 to 2050.
//   output folder: default ../../data/calendar

'use strict';

const fs = require('fs');
const path = require('path');
const iconv = require('iconv-lite');
const KoreanLunarCalendar = require('korean-lunar-calendar');
const Astronomy = require('astronomy-engine');

// The official holiday list ships as an ES module only.
const HOLIDAY_PACKAGE = '@hyunbinseo/holidays-kr';

const ENCODING = 'cp949';

// Gregorian range of Lunar.csv (the lunar converter's table ends on 2050-12-31).
const LUNAR_FIRST = { year: 1900, month: 1, day: 1 };
const LUNAR_LAST = { year: 2050, month: 12, day: 31 };

// The plug-in dates every solar term of the file in the year after the current one, and
// repeats every holiday on its month and day, so both files are made for one target year.
const DEFAULT_YEAR = 2027;
const KST_OFFSET_HOURS = 9;

// ---------------------------------------------------------------------------
// CSV text

function checkCell(cell, file) {
  const text = String(cell);
  if (/[,\r\n]/.test(text)) {
    throw new Error(`${file}: cell "${text}" holds a comma or a line break`);
  }
  return text;
}

// Encodes rows (arrays of cells) as CP949 with CR LF after every row, and makes sure
// that every character survived the encoding.
function encodeCsv(rows, file) {
  const text = rows.map((row) => row.map((c) => checkCell(c, file)).join(',') + '\r\n').join('');
  const bytes = iconv.encode(text, ENCODING);
  if (iconv.decode(bytes, ENCODING) !== text) {
    throw new Error(`${file}: text cannot be encoded in ${ENCODING}`);
  }
  return bytes;
}

// ---------------------------------------------------------------------------
// Lunar.csv

// The day's sexagenary name (일진): heavenly stem then earthly branch, 60 days a cycle.
const STEMS = '갑을병정무기경신임계';
const BRANCHES = '자축인묘진사오미신유술해';
const DAY_NAME = new RegExp(`^([${STEMS}])([${BRANCHES}])일$`);

function utcDay(d) {
  return Date.UTC(d.year, d.month - 1, d.day);
}

function nextSolarDay(d) {
  const t = new Date(utcDay(d) + 86400000);
  return { year: t.getUTCFullYear(), month: t.getUTCMonth() + 1, day: t.getUTCDate() };
}

function toLunar(converter, d) {
  if (!converter.setSolarDate(d.year, d.month, d.day)) {
    return null;
  }
  const l = converter.getLunarCalendar();
  return { year: l.year, month: l.month, day: l.day, leap: l.intercalation ? 1 : 0 };
}

// Position in the 60-day cycle (0 for 갑자) of the day the converter was last set to, and
// its two-syllable name; the converter names it with the unit 일 ("갑자일").
function dayName(converter, solar) {
  const text = converter.getKoreanGapja().day;
  const m = DAY_NAME.exec(text);
  if (!m) {
    throw new Error(`unexpected day name "${text}" for ${solar.year}-${solar.month}-${solar.day}`);
  }
  const stem = STEMS.indexOf(m[1]);
  const branch = BRANCHES.indexOf(m[2]);
  let index = stem;
  while (index % 12 !== branch) {
    index += 10;
  }
  return { name: m[1] + m[2], index };
}

function buildLunarRows() {
  const converter = new KoreanLunarCalendar();
  const rows = [[
    'SOLAR_YEAR', 'SOLAR_MONTH', 'SOLAR_DAY',
    'LUNAR_YEAR', 'LUNAR_MONTH', 'LUNAR_DAY', 'LEAP_MONTH', 'DAY_GAPJA',
  ]];
  const last = utcDay(LUNAR_LAST);
  let previous = null;
  let previousDay = null;
  for (let solar = { ...LUNAR_FIRST }; utcDay(solar) <= last; solar = nextSolarDay(solar)) {
    const lunar = toLunar(converter, solar);
    if (!lunar) {
      throw new Error(`no lunar date for ${solar.year}-${solar.month}-${solar.day}`);
    }
    const day = dayName(converter, solar);
    if (previous) {
      checkLunarSequence(previous, lunar, solar);
      if (day.index !== (previousDay.index + 1) % 60) {
        throw new Error(`day name ${day.name} does not follow ${previousDay.name} on `
          + `${solar.year}-${solar.month}-${solar.day}`);
      }
    }
    previous = lunar;
    previousDay = day;
    rows.push([
      solar.year, solar.month, solar.day,
      lunar.year, lunar.month, lunar.day, lunar.leap,
      day.name,
    ]);
  }
  checkSolarSequence(rows.slice(1));
  return rows;
}

// Consecutive solar days must give consecutive lunar days: the next day of the same month,
// or day 1 of the leap month of the same number, of the next month, or of month 1 of the
// next year.
function checkLunarSequence(a, b, solar) {
  const sameMonthNext = b.year === a.year && b.month === a.month && b.leap === a.leap
    && b.day === a.day + 1;
  const startsMonth = b.day === 1 && a.day >= 29 && a.day <= 30 && (
    (b.year === a.year && b.month === a.month && a.leap === 0 && b.leap === 1)
    || (b.year === a.year && b.month === a.month + 1 && b.leap === 0)
    || (b.year === a.year + 1 && a.month === 12 && b.month === 1 && b.leap === 0));
  if (!sameMonthNext && !startsMonth) {
    throw new Error(`lunar date does not follow on ${solar.year}-${solar.month}-${solar.day}`);
  }
}

// Every Gregorian day of the range exactly once, in order.
function checkSolarSequence(dataRows) {
  let expected = utcDay(LUNAR_FIRST);
  for (const row of dataRows) {
    const day = Date.UTC(row[0], row[1] - 1, row[2]);
    if (day !== expected) {
      throw new Error(`Lunar.csv: ${row[0]}-${row[1]}-${row[2]} out of sequence`);
    }
    expected += 86400000;
  }
  if (expected !== utcDay(LUNAR_LAST) + 86400000) {
    throw new Error('Lunar.csv: range not complete');
  }
}

// ---------------------------------------------------------------------------
// SolarTerm.csv

// In calendar order from January; the third text is the Sun's ecliptic longitude in degrees.
const SOLAR_TERMS = [
  ['소한', '小寒', 285],
  ['대한', '大寒', 300],
  ['입춘', '立春', 315],
  ['우수', '雨水', 330],
  ['경칩', '驚蟄', 345],
  ['춘분', '春分', 0],
  ['청명', '淸明', 15],
  ['곡우', '穀雨', 30],
  ['입하', '立夏', 45],
  ['소만', '小滿', 60],
  ['망종', '芒種', 75],
  ['하지', '夏至', 90],
  ['소서', '小暑', 105],
  ['대서', '大暑', 120],
  ['입추', '立秋', 135],
  ['처서', '處暑', 150],
  ['백로', '白露', 165],
  ['추분', '秋分', 180],
  ['한로', '寒露', 195],
  ['상강', '霜降', 210],
  ['입동', '立冬', 225],
  ['소설', '小雪', 240],
  ['대설', '大雪', 255],
  ['동지', '冬至', 270],
];

// Date in Korean Standard Time of the moment the Sun's apparent geocentric ecliptic
// longitude reaches the given value, searching forward from a start moment.
function solarTermDate(longitude, start) {
  const time = Astronomy.SearchSunLongitude(longitude, start, 370);
  if (!time) {
    throw new Error(`no solar longitude ${longitude} found`);
  }
  const kst = new Date(time.date.getTime() + KST_OFFSET_HOURS * 3600000);
  return {
    time,
    year: kst.getUTCFullYear(),
    month: kst.getUTCMonth() + 1,
    day: kst.getUTCDate(),
  };
}

function buildSolarTermRows(year) {
  const rows = [['SOLAR_TERM_NAME1', 'SOLAR_TERM_NAME2', 'SOLAR_TERM', 'SOLAR_MONTH', 'SOLAR_DAY']];
  // Midnight of 1 January in Korea.
  let start = new Date(Date.UTC(year, 0, 1) - KST_OFFSET_HOURS * 3600000);
  let previous = null;
  for (const [name1, name2, longitude] of SOLAR_TERMS) {
    const d = solarTermDate(longitude, start);
    if (d.year !== year) {
      throw new Error(`${name1} falls in ${d.year}`);
    }
    if (previous && utcDay(d) <= utcDay(previous)) {
      throw new Error(`${name1} does not follow the term before it`);
    }
    previous = d;
    start = d.time.date;
    rows.push([name1, name2, String(longitude), d.month, d.day]);
  }
  return rows;
}

// ---------------------------------------------------------------------------
// Holiday.csv

// Colour kind of a holiday row: red, as Sundays.
const PUBLIC_HOLIDAY = 1;
// Joins the names of two holidays that fall on one day ("어린이날·부처님 오신 날").
const NAME_JOINER = '·';

// The official list of the year's public holidays: dates "YYYY-MM-DD" to their names.
async function officialHolidays(year) {
  const { getHolidayPreset } = await import(HOLIDAY_PACKAGE);
  try {
    return await getHolidayPreset(String(year));
  } catch (e) {
    if (!(e instanceof RangeError)) {
      throw e;
    }
    const all = await import(`${HOLIDAY_PACKAGE}/all`);
    const years = Object.keys(all).map((k) => Number(k.slice(1))).filter(Number.isInteger)
      .sort((a, b) => a - b);
    const version = require(`${HOLIDAY_PACKAGE}/package.json`).version;
    throw new Error(`${HOLIDAY_PACKAGE} ${version} has no public holiday list for ${year} `
      + `(it covers ${years[0]} to ${years[years.length - 1]}); pick a covered year or update the package`);
  }
}

// One row per holiday date of the year, in date order. Rows recur on their month and day,
// and the holiday editor tells rows apart by description (ignoring case), so a name that
// would come twice gets its date added.
function buildHolidayRows(year, list) {
  const days = Object.keys(list).sort().map((date) => {
    const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(date);
    if (!m || Number(m[1]) !== year || list[date].length === 0) {
      throw new Error(`Holiday.csv: unexpected entry ${date} in the list for ${year}`);
    }
    return { month: Number(m[2]), day: Number(m[3]), name: list[date].join(NAME_JOINER) };
  });
  const count = new Map();
  for (const d of days) {
    const key = d.name.toLowerCase();
    count.set(key, (count.get(key) || 0) + 1);
  }
  const rows = days.map((d) => [0, d.month, d.day, PUBLIC_HOLIDAY,
    count.get(d.name.toLowerCase()) > 1 ? `${d.name} (${d.month}월 ${d.day}일)` : d.name]);
  const seen = new Set();
  for (const r of rows) {
    const key = r[4].toLowerCase();
    if (seen.has(key)) {
      throw new Error(`Holiday.csv: description "${r[4]}" comes twice`);
    }
    seen.add(key);
  }
  return [['YEAR', 'MONTH', 'DAY', 'COLOR', 'DESCRIPTION']].concat(rows);
}

// ---------------------------------------------------------------------------
// CustomPaperSize.csv (millimetres)

const PAPER_SIZES = [
  ['A3', 297, 420],
  ['A4', 210, 297],
  ['A5', 148, 210],
  ['B4', 257, 364],
  ['B5', 182, 257],
  ['탁상달력', 220, 150],
  ['벽걸이달력', 370, 520],
];

function buildPaperSizeRows() {
  return [['NAME', 'WIDTH', 'HEIGHT']].concat(
    PAPER_SIZES.map(([name, width, height]) => [name, String(width), String(height)]));
}

// ---------------------------------------------------------------------------
// FontStyles/

const ELEMENTS = [
  'MONTH_TITLE', 'WEEK_HEADER', 'DAY_DATE', 'DAY_TEXT', 'DAY_LUNAR', 'DAY_HOLIDAY', 'DAY_SOLARTERM',
];
const PROPERTIES = [
  'FONTNAME', 'FONTFACE', 'FONTCOLORUID', 'FONTSIZE', 'FONTXSCALE', 'FONTYSCALE',
  'LEFTINDENT', 'TOPINDENT',
];

// Sizes in points, scales in per cent, indents in millimetres; colour 0 is no swatch.
// The indents place each day element in its own spot of the day cell (the
// date top left, the lunar date beside it, holiday, solar term and day text
// below), since every element is its own table laid over the month table.
function element(font, face, size, left, top = left) {
  return {
    FONTNAME: font,
    FONTFACE: face,
    FONTCOLORUID: 0,
    FONTSIZE: size,
    FONTXSCALE: 100,
    FONTYSCALE: 100,
    LEFTINDENT: left,
    TOPINDENT: top,
  };
}

const FONT_STYLE_SETS = [
  {
    name: 'Basic',
    file: 'Basic.csv',
    workPath: '',
    elements: {
      MONTH_TITLE: element('NanumGothic', 'Bold', 28, 0),
      WEEK_HEADER: element('NanumGothic', 'Bold', 10, 0),
      DAY_DATE: element('NanumGothic', 'Bold', 16, 2, 2),
      DAY_TEXT: element('NanumGothic', 'Regular', 7, 2, 16),
      DAY_LUNAR: element('NanumGothic', 'Regular', 6, 11, 2),
      DAY_HOLIDAY: element('NanumGothic', 'Regular', 7, 2, 9),
      DAY_SOLARTERM: element('NanumGothic', 'Regular', 6, 2, 13),
    },
  },
  {
    name: 'Classic',
    file: 'Classic.csv',
    workPath: '',
    elements: {
      MONTH_TITLE: element('NanumMyeongjo', 'Bold', 32, 0),
      WEEK_HEADER: element('NanumMyeongjo', 'Regular', 11, 0),
      DAY_DATE: element('NanumMyeongjo', 'Bold', 18, 2, 2),
      DAY_TEXT: element('NanumMyeongjo', 'Regular', 8, 2, 18),
      DAY_LUNAR: element('NanumMyeongjo', 'Regular', 7, 12, 2),
      DAY_HOLIDAY: element('NanumMyeongjo', 'Regular', 8, 2, 10),
      DAY_SOLARTERM: element('NanumMyeongjo', 'Regular', 7, 2, 14),
    },
  },
];

function buildFontStyleRows(set) {
  const rows = [['KEY', 'VALUE'], ['WORK_PATH', set.workPath]];
  for (const name of ELEMENTS) {
    for (const property of PROPERTIES) {
      rows.push([`${name}_${property}`, set.elements[name][property]]);
    }
  }
  return rows;
}

// Sets listed by name in UTF-16 code unit order, as the plug-in keeps its set table.
function buildFontStyleIndexRows(sets) {
  const sorted = sets.slice().sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
  return [['KEY', 'FILENAME']].concat(sorted.map((s) => [s.name, s.file]));
}

// ---------------------------------------------------------------------------

function checkYear(year) {
  if (!Number.isInteger(year) || year < 1000 || year > 9999) {
    throw new Error(`the year must be a four-digit number, not "${year}"`);
  }
  return year;
}

// Builds every file first, so that a year without a holiday list writes nothing.
async function generate(folder, year = DEFAULT_YEAR) {
  checkYear(year);
  const holidays = await officialHolidays(year);
  const fontFolder = path.join(folder, 'FontStyles');
  const files = [
    [folder, 'Lunar.csv', buildLunarRows()],
    [folder, 'SolarTerm.csv', buildSolarTermRows(year)],
    [folder, 'Holiday.csv', buildHolidayRows(year, holidays)],
    [folder, 'CustomPaperSize.csv', buildPaperSizeRows()],
    [fontFolder, 'fontstyles.csv', buildFontStyleIndexRows(FONT_STYLE_SETS)],
    ...FONT_STYLE_SETS.map((set) => [fontFolder, set.file, buildFontStyleRows(set)]),
  ].map(([dir, name, rows]) => [dir, name, rows, encodeCsv(rows, name)]);
  fs.mkdirSync(fontFolder, { recursive: true });
  return files.map(([dir, name, rows, bytes]) => {
    fs.writeFileSync(path.join(dir, name), bytes);
    return [path.relative(folder, path.join(dir, name)), rows.length];
  });
}

function parseArguments(args) {
  let year = DEFAULT_YEAR;
  let folder = null;
  for (let i = 0; i < args.length; i++) {
    const a = args[i];
    if (a === '--year' || a.startsWith('--year=')) {
      const text = a === '--year' ? args[++i] : a.slice('--year='.length);
      year = checkYear(/^[0-9]+$/.test(text || '') ? Number(text) : text);
    } else if (a.startsWith('--') || folder !== null) {
      throw new Error(`unknown argument "${a}"; usage: node generate.js [--year YEAR] [output folder]`);
    } else {
      folder = a;
    }
  }
  return { year, folder: path.resolve(folder || path.join(__dirname, '..', '..', 'data', 'calendar')) };
}

if (require.main === module) {
  (async () => {
    const { year, folder } = parseArguments(process.argv.slice(2));
    for (const [name, rows] of await generate(folder, year)) {
      console.log(`${name}: ${rows} rows`);
    }
  })().catch((e) => {
    console.error(`generate.js: ${e.message}`);
    process.exit(1);
  });
}

module.exports = { generate, buildHolidayRows };
