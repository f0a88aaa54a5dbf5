// The design page in headless chromium, opened from the disk with the
// network off: the typical design typed into the form with the keyboard
// alone shows pitank-calc's figures, the address carries the entries, the
// csv to download is pitank-calc's, the schematic carries the parts'
// values, the last entries are kept, a refusal stands beside its entry,
// the words follow the browser's language, and the page asks for nothing
// beyond itself.
//   node page_test.js DRIVER_FOLDER PITANK_HTML CHROMIUM PITANK_CALC [SCREENSHOT.png]
'use strict';
const assert = require('assert');
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [driverFolder, pageFile, chromium, calc, screenshot] = process.argv.slice(2);
const puppeteer = require(path.join(path.resolve(driverFolder), 'node_modules', 'puppeteer-core'));
const pageUrl = 'file://' + path.resolve(pageFile);
const TYPICAL = {voltage: '2000', current: '400', q: '12', frequency: '14.2', load: '75',
                 diameter: '5', length: '7'};
// Plain arithmetic of the entries: the same digits as pitank-calc's.
const IDENTICAL = new Set(['anode_load_ohm', 'c1_pf', 'l_uh', 'c2_pf']);

// What pitank-calc --format csv writes for the entries.
function calcCsv(entries) {
  const args = Object.entries(entries).map(([name, value]) => `--${name}=${value}`);
  try {
    return execFileSync(calc, [...args, '--format', 'csv'], {encoding: 'utf8'});
  } catch (e) {
    return e.stdout;  // a refused design is still a row
  }
}

// pitank-calc's csv for the entries, as name and value.
function calcFields(entries) {
  const [names, values] = calcCsv(entries).trim().split('\r\n').map(parseCsvLine);
  return names.map((name, i) => [name, values[i]]);
}

function parseCsvLine(line) {
  const fields = [];
  let field = '', quoted = false;
  for (let i = 0; i < line.length; ++i) {
    const c = line[i];
    if (quoted) {
      if (c === '"' && line[i + 1] === '"') field += line[++i];
      else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') {
      fields.push(field);
      field = '';
    } else field += c;
  }
  return [...fields, field];
}

// The page's value of a field is pitank-calc's: the same text, or for a
// figure beyond the plain arithmetic one within 1e-12 of it (the web
// build's mathematical library may round the last digits otherwise).
function expectSame(name, got, want) {
  if (got === want) return;
  const a = Number(want), b = Number(got);
  assert.ok(!IDENTICAL.has(name) && want !== '' && Number.isFinite(a) &&
            Math.abs(a - b) <= 1e-12 * Math.abs(a), `${name}: the page has ${got}, pitank-calc ${want}`);
}

// Every figure the page shows against pitank-calc's value of it.
async function expectCalcFigures(page, entries) {
  const shown = Object.fromEntries(await page.$$eval('[data-field]', (elements) =>
    elements.map((e) => [e.dataset.field, e.dataset.value])));
  for (const [name, want] of calcFields(entries)) {
    assert.ok(name in shown, `the page shows no ${name}`);
    expectSame(name, shown[name], want);
  }
}

// The csv the page offers against pitank-calc's: the same lines, the same
// fields in each, the values as above.
function expectCalcCsv(csv, entries) {
  const want = calcCsv(entries).split('\r\n');
  const got = csv.split('\r\n');
  assert.strictEqual(got.length, want.length, 'the csv lines');
  assert.strictEqual(got[0], want[0], 'the csv header');
  const names = parseCsvLine(want[0]);
  for (let line = 1; line < want.length; ++line) {
    const a = parseCsvLine(want[line]), b = parseCsvLine(got[line]);
    assert.strictEqual(b.length, a.length, `csv line ${line}`);
    a.forEach((value, i) => expectSame(names[i], b[i], value));
  }
}

async function designed(page) {
  await page.waitForSelector('[data-field="status"][data-value]', {timeout: 20000});
}

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pitank-chromium-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: chromium, headless: true, args,
                                          userDataDir: profile});
  const asked = [];
  const errors = [];
  const open = async (query, languages = ['en-US', 'en']) => {
    const page = await browser.newPage();
    await page.setViewport({width: 1100, height: 900});
    await page.setOfflineMode(true);
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      const url = request.url();
      if (url.startsWith('file:') || url.startsWith('data:')) return request.continue();
      asked.push(url);
      return request.abort();
    });
    page.on('pageerror', (error) => errors.push(error.message));
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, 'languages', {get: () => list});
      Object.defineProperty(navigator, 'language', {get: () => list[0]});
    }, languages);
    const started = Date.now();
    await page.goto(pageUrl + query);
    await page.waitForSelector('body[data-core="ready"]', {timeout: 20000});
    return {page, started};
  };
  try {
    // The typical design, typed: Tab from entry to entry, Enter to design.
    {
      const {page, started} = await open('');
      const ready = Date.now() - started;
      await page.focus('#entry-voltage');
      const order = ['voltage', 'current', 'q', 'frequency', 'load', 'bands', 'diameter', 'length'];
      for (const name of order) {
        const focused = await page.evaluate(() => document.activeElement.id);
        assert.strictEqual(focused, 'entry-' + name, 'the Tab order');
        if (name in TYPICAL) await page.keyboard.type(TYPICAL[name]);
        if (name !== 'length') await page.keyboard.press('Tab');
      }
      await page.keyboard.press('Enter');
      await designed(page);
      await expectCalcFigures(page, TYPICAL);
      const c1 = await page.$eval('[data-field="c1_pf"]', (e) => e.textContent);
      assert.strictEqual(c1, '53.80');
      const query = await page.evaluate(() => location.search);
      assert.strictEqual(query, '?voltage=2000&current=400&q=12&frequency=14.2&load=75' +
                                '&diameter=5&length=7');
      const drawn = await page.$eval('svg.schematic', (e) => e.getAttribute('aria-label'));
      assert.strictEqual(drawn, 'R_a 2500.00 Ω, C1 53.80 pF, L 2.67 µH, C2 273.52 pF, R_L 75.00 Ω');
      const csvLink = await page.$eval('#download-csv', (e) => e.href);
      const prefix = 'data:text/csv;charset=utf-8,';
      assert.ok(csvLink.startsWith(prefix), csvLink);
      expectCalcCsv(decodeURIComponent(csvLink.slice(prefix.length)), TYPICAL);
      if (screenshot) await page.screenshot({path: screenshot, fullPage: true});
      console.log(`ok: the typed design; the core was ready ${ready} ms after the start`);
    }
    // The last entries are kept: a page opened without any has them.
    {
      const {page} = await open('');
      assert.strictEqual(await page.$eval('#entry-frequency', (e) => e.value), '14.2');
      assert.strictEqual(await page.$eval('#entry-length', (e) => e.value), '7');
      console.log('ok: the last entries kept');
    }
    // A design from its address, refused: the words beside the loaded Q.
    {
      const refused = {voltage: '2000', current: '400', q: '1', frequency: '14.2', load: '75'};
      const {page, started} = await open('?' + new URLSearchParams(refused));
      await designed(page);
      const first = Date.now() - started;
      await expectCalcFigures(page, refused);
      assert.strictEqual(await page.$eval('#status', (e) => e.dataset.value), 'ratio');
      const message = await page.$eval('#message', (e) => e.dataset.value);
      assert.strictEqual(await page.$eval('#entry-q-refusal', (e) => e.textContent), message);
      assert.strictEqual(await page.$eval('#entry-q', (e) => e.getAttribute('aria-invalid')),
                         'true');
      console.log(`ok: a refused design from the address; its figures ${first} ms after the start`);
    }
    // A text that is no number: pitank-calc's usage error, beside its entry.
    {
      const {page} = await open('?voltage=2000&current=4,5&q=12&frequency=14.2&load=75');
      await designed(page);
      const said = await page.$eval('#entry-current-refusal', (e) => e.textContent);
      assert.match(said, /^-I\/--current: "4,5" is not a number/);
      console.log('ok: a usage error beside its entry');
    }
    // Russian for a Russian browser.
    {
      const {page} = await open('', ['ru-RU', 'ru']);
      assert.strictEqual(await page.$eval('#calculate', (e) => e.textContent), 'Рассчитать');
      assert.strictEqual(await page.evaluate(() => document.documentElement.lang), 'ru');
      console.log('ok: Russian words for a Russian browser');
    }
    assert.deepStrictEqual(asked, [], 'requests beyond the page');
    assert.deepStrictEqual(errors, [], 'errors in the page');
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().catch((error) => {
  console.error('FAIL:', error.message);
  process.exit(1);
});
