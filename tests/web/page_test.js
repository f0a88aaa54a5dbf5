// The design page in headless chromium, opened from the disk with the
// network off: the typical design typed into the form with the keyboard
// alone shows pitank-calc's figures, the address carries the entries, the
// csv to download is pitank-calc's, the schematic carries the parts'
// values, the last entries are kept, a refusal stands beside its entry,
// the transfer marks the harmonics where pitank-calc has them, the band
// plan and every band's design are pitank-calc's, the table files it offers
// are pitank-calc --append's bytes, seeded entries give pitank-calc's
// figures and rows, the words follow the browser's language (the refusals
// pitank-calc's Russian), and the page asks for nothing beyond itself.
//   node page_test.js DRIVER_FOLDER PITANK_HTML CHROMIUM PITANK_CALC [SCREENSHOT.png]
'use strict';
const assert = require('assert');
const {execFileSync, spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {launch} = require('./headless_chromium');

const [driverFolder, pageFile, chromium, calcGiven, screenshot] = process.argv.slice(2);
const calc = path.resolve(calcGiven);  // run in other folders too
const puppeteer = require(path.join(path.resolve(driverFolder), 'node_modules', 'puppeteer-core'));
const pageUrl = 'file://' + path.resolve(pageFile);
const TYPICAL = {voltage: '2000', current: '400', q: '12', frequency: '14.2', load: '75',
                 diameter: '5', length: '7'};
// Plain arithmetic of the entries: the same digits as pitank-calc's.
const IDENTICAL = new Set(['anode_load_ohm', 'c1_pf', 'l_uh', 'c2_pf']);

// What pitank-calc --format csv writes for the entries.
function calcCsv(entries, environment = process.env) {
  try {
    return execFileSync(calc, [...calcArguments(entries), '--format', 'csv'],
                        {encoding: 'utf8', env: environment});
  } catch (e) {
    return e.stdout;  // a refused design is still a row
  }
}

// pitank-calc's csv for the entries, each design as its fields' names and values.
function calcDesigns(entries, environment) {
  const [names, ...designs] = calcCsv(entries, environment).trim().split('\r\n').map(parseCsvLine);
  return designs.map((values) => names.map((name, i) => [name, values[i]]));
}

// pitank-calc's csv for the entries, as name and value, of the first design.
function calcFields(entries, environment) {
  return calcDesigns(entries, environment)[0];
}
// The entries that are flags: in the address "1", to pitank-calc the
// option alone.
const FLAGS = new Set(['bands', 'band-plan']);

function calcArguments(entries) {
  return Object.entries(entries).map(([name, value]) =>
    FLAGS.has(name) ? `--${name}` : `--${name}=${value}`);
}

// pitank-calc run with the arguments: its output, its complaints, its status.
function runCalc(args, options = {}) {
  const run = spawnSync(calc, args, {encoding: 'utf8', ...options});
  return {stdout: run.stdout, stderr: run.stderr, status: run.status};
}

// The rows as pitank-calc --append adds them to a copy of the file (none:
// a new one), and what it said: the file named result.tbl in a folder of
// its own, so that its words name the file as the page's do.
function calcAppend(entries, file) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pitank-calc-table-'));
  try {
    const table = path.join(folder, 'result.tbl');
    if (file !== undefined) fs.writeFileSync(table, file);
    const run = runCalc([...calcArguments(entries), '--append', 'result.tbl'], {cwd: folder});
    return {bytes: fs.existsSync(table) ? fs.readFileSync(table) : null, stderr: run.stderr};
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

// The table file the page offers to download, as bytes; null when it
// offers none.
async function offeredTable(page) {
  const link = await page.$eval('#table-download', (e) => (e.hidden ? '' : e.href));
  const prefix = 'data:application/octet-stream;base64,';
  if (link === '') return null;
  assert.ok(link.startsWith(prefix), link);
  return Buffer.from(link.slice(prefix.length), 'base64');
}

// The rows of the band table (#band-table, or #band-plan) as csv name to value.
async function bandRows(page, table) {
  return page.$$eval(`${table} tr`, (rows) => rows.map((row) =>
    Object.fromEntries([...row.querySelectorAll('[data-band-field]')].map((cell) =>
      [cell.dataset.bandField, cell.dataset.value])))
    .filter((row) => Object.keys(row).length > 0));
}

// A seeded source of numbers in [0, 1), the same for every run.
function seeded(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const FREQUENCIES = ['1.9', '3.6', '7.1', '10.12', '14.2', '18.1', '21.2', '24.9', '28.5', '0.137'];

// Entries as a user gives them: designs by several methods (the coil's
// loss given or estimated, the round-wire coil, cosine pulses, a Pi-L),
// bands, the band plan, coils, and refusals of the entries, of the ratio,
// of the valve and of the resistance between a Pi-L's sections; the way is
// 'bands', 'band plan' or a list of frequencies.
function randomEntries(random, refusing, way) {
  const pick = (list) => list[Math.floor(random() * list.length)];
  const number = (low, high, digits = 3) => String(Number((low + (high - low) * random()).toFixed(digits)));
  const e = {voltage: number(300, 5000), current: number(20, 1200),
             q: refusing ? number(0.5, 3, 2) : number(3, 30, 2), load: number(30, 600)};
  if (way === 'bands') {
    e.bands = '1';
  } else if (way === 'band plan') {
    e['band-plan'] = '1';
    if (random() < 0.5) e.region = pick(['1', '2']);
    if (random() < 0.5) e['tune-at'] = pick(['low', 'centre', 'high']);
    if (random() < 0.3) e.swr = number(1.1, 3, 2);
    if (random() < 0.3) e['c1-min'] = number(5, 60, 1);
    if (random() < 0.4) {  // the coil held instead of the loaded Q
      delete e.q;
      e['hold-l'] = number(0.5, 30, 2);
    }
  } else {
    e.frequency = [...new Set(Array.from({length: 1 + Math.floor(random() * 3)},
                                         () => pick(FREQUENCIES)))].join(',');
  }
  if (random() < 0.6) {
    e.diameter = number(1, 12, 2);
    e.length = number(0.5, 20, 2);
  }
  if (random() < 0.3) e.efficiency = number(0.3, 0.9, 2);
  if (random() < 0.3) e.class = pick(['AB', 'B', 'C']);
  else if (random() < 0.2) e.factor = number(1.2, 2.5, 2);
  if (random() < 0.3) e['q-method'] = pick(['classic', 'total']);
  if (random() < 0.3) e['tube-c'] = number(2, 60, 1);
  if (random() < 0.3) e['coil-method'] = pick(['classic', 'exact', 'round-wire']);
  const coil = 'diameter' in e;
  if (coil && random() < 0.3) e.wire = number(0.3, 4, 2);
  if (random() < 0.3) e.q0 = coil && random() < 0.5 ? 'auto' : number(80, 600, 0);
  if (random() < 0.3) e['conduction-angle'] = number(90, 200, 1);
  if (random() < 0.35 && !('hold-l' in e)) {  // a Pi-L: its Q is the Pi's, classic
    e.network = 'pi-l';
    if (e['q-method'] === 'total') delete e['q-method'];
    if (random() < 0.6)  // refused when not above the load's
      e['r-mid'] = random() < 0.3 ? 'geometric' : number(refusing ? 5 : 100, 1500, 0);
    if (coil && random() < 0.5) {
      e['l2-diameter'] = number(1, 8, 2);
      e['l2-length'] = number(0.5, 12, 2);
    }
  }
  if (refusing && random() < 0.3) e.load = '-' + e.load;
  return e;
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

// The band table's rows against pitank-calc's designs, cell by cell: of
// every field, or of those the table has.
function expectBandRows(rows, entries, everyField = true) {
  const designs = calcDesigns(entries);
  assert.strictEqual(rows.length, designs.length, 'the band table\'s rows');
  rows.forEach((row, i) => {
    for (const [name, want] of designs[i]) {
      if (everyField) assert.ok(name in row, `the band table has no ${name}`);
      if (name in row) expectSame(name, row[name], want);
    }
  });
}

async function designed(page) {
  await page.waitForSelector('[data-field="status"][data-value]', {timeout: 20000});
}

async function main() {
  const {browser, close} = await launch(puppeteer, chromium);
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
    // The other methods from the address, in the form's order: the address
    // the page writes back is the same, its figures pitank-calc's; a Pi-L
    // drawn with L2 in the line after C2 and the four parts' values, its
    // transfer marked at pitank-calc's H2 and H3, and no table row offered.
    {
      const piL = {...TYPICAL, 'coil-method': 'round-wire', q0: 'auto', wire: '2',
                   'conduction-angle': '120', network: 'pi-l', 'r-mid': 'geometric',
                   'l2-diameter': '3', 'l2-length': '4'};
      const query = '?' + new URLSearchParams(piL);
      const {page} = await open(query);
      await designed(page);
      assert.strictEqual(await page.evaluate(() => location.search), query);
      for (const [name, value] of Object.entries(piL))
        assert.strictEqual(await page.$eval('#entry-' + name, (e) => e.value), value, name);
      await expectCalcFigures(page, piL);
      const design = Object.fromEntries(calcFields(piL));
      const two = (name) => Number(design[name]).toFixed(2);
      const drawn = await page.$eval('svg.schematic', (e) => e.getAttribute('aria-label'));
      assert.strictEqual(drawn, `R_a ${two('anode_load_ohm')} Ω, C1 ${two('c1_pf')} pF, ` +
                         `L1 ${two('l_uh')} µH, C2 ${two('c2_pf')} pF, L2 ${two('l2_uh')} µH, ` +
                         'R_L 75.00 Ω');
      const marks = await page.$$eval('#transfer-plot [data-harmonic]', (elements) =>
        elements.map((e) => Number(e.dataset.db)));
      assert.ok(Math.abs(marks[0] + Number(design.h2_db)) <= 1e-9 * Number(design.h2_db) &&
                Math.abs(marks[1] + Number(design.h3_db)) <= 1e-9 * Number(design.h3_db),
                `the Pi-L's harmonics marked at ${marks}, pitank-calc's ${design.h2_db}, ` +
                design.h3_db);
      const table = await page.$eval('#table-file', (e) =>
        [e.hidden, e.querySelector('#table-buttons').hidden,
         e.querySelector('#table-message').textContent]);
      assert.deepStrictEqual(table.slice(0, 2), [false, true], 'a Pi-L\'s table row offered');
      assert.match(table[2], /no columns for L2/);
      await page.close();
      console.log('ok: a Pi-L by the other methods, from its address and back');
    }
    // A design refused for the resistance between a Pi-L's sections and for
    // an anode that swings beyond its supply: the words beside the entry.
    for (const [extra, status, entry] of [[{network: 'pi-l', 'r-mid': '10'}, 'r_mid', 'r-mid'],
                                          [{efficiency: '0.9', factor: '1.2'}, 'swing',
                                           'efficiency']]) {
      const entries = {...TYPICAL, ...extra};
      const {page} = await open('?' + new URLSearchParams(entries));
      await designed(page);
      await expectCalcFigures(page, entries);
      assert.strictEqual(await page.$eval('#status', (e) => e.dataset.value), status);
      const message = await page.$eval('#message', (e) => e.dataset.value);
      assert.strictEqual(await page.$eval(`#entry-${entry}-refusal`, (e) => e.textContent),
                         message, `the ${status} refusal beside ${entry}`);
      await page.close();
      console.log(`ok: the ${status} refusal beside its entry`);
    }
    // The transfer from f/2 to 4 f: its harmonics marked where pitank-calc
    // puts them, 4 f as the 2nd harmonic of the network analysed at 2 f.
    {
      const {page} = await open('?' + new URLSearchParams(TYPICAL));
      await designed(page);
      const marks = await page.$$eval('#transfer-plot [data-harmonic]', (elements) =>
        elements.map((e) => [Number(e.dataset.harmonic), Number(e.dataset.mhz), Number(e.dataset.db)]));
      const design = Object.fromEntries(calcFields(TYPICAL));
      const [analysed] = calcDesigns({analyse: [design.c1_pf, design.l_uh, design.c2_pf].join(','),
                                      load: TYPICAL.load, frequency: String(2 * TYPICAL.frequency)});
      const h2At2f = Number(Object.fromEntries(analysed).h2_db);
      const want = [[2, -Number(design.h2_db)], [3, -Number(design.h3_db)],
                    [4, -Number(design.h2_db) - h2At2f]];
      assert.strictEqual(marks.length, want.length, 'the harmonics marked');
      marks.forEach(([n, mhz, db], i) => {
        assert.strictEqual(n, want[i][0]);
        assert.ok(Math.abs(mhz - n * 14.2) < 1e-9, `${n}f at ${mhz} MHz`);
        assert.ok(Math.abs(db - want[i][1]) <= 1e-9 * Math.abs(want[i][1]),
                  `${n}f: the page has ${db} dB, pitank-calc ${want[i][1]}`);
      });
      const said = await page.$eval('#transfer-plot', (e) => e.getAttribute('aria-label'));
      assert.match(said, /7\.1–56\.8 MHz; 2f \(28\.4 MHz\): -37\.43 dB; 3f \(42\.6 MHz\): -49\.35 dB/);
      const ticks = await page.$$eval('#transfer-plot > text', (elements) =>
        elements.map((e) => e.textContent));
      for (const tick of ['7.1', '14.2', '28.4', '42.6', '56.8', 'Frequency, MHz', 'Output, dB'])
        assert.ok(ticks.includes(tick), `the transfer's axes lack ${tick}`);
      await page.close();
      console.log('ok: the transfer with its harmonics');
    }
    // The band plan beside every band's design: the band's names as
    // pitank-calc's text names them, every cell pitank-calc's; C1 and C2
    // plotted at every band.
    {
      const plan = {voltage: '2000', current: '400', q: '12', load: '75', 'band-plan': '1',
                    region: '2'};
      const {page} = await open('?' + new URLSearchParams(plan));
      await designed(page);
      const names = runCalc(calcArguments(plan)).stdout.split('\n')
        .map((line) => (line.match(/^(\d+ m)\s/) || [])[1]).filter(Boolean);
      const rows = await bandRows(page, '#band-plan');
      assert.deepStrictEqual(rows.map((row) => row.band), names);
      expectBandRows(rows, plan, false);
      assert.ok(Object.keys(rows[0]).length > 8, 'the band plan\'s columns');
      expectBandRows(await bandRows(page, '#band-table'), plan);
      const dots = await page.$$eval('#capacitor-plot circle', (elements) => elements.length);
      assert.strictEqual(dots, 2 * names.length, 'C1 and C2 at every band');
      await page.close();
      console.log('ok: the band plan and C1, C2 across the bands');
    }
    // The table file: made anew, an existing one, one torn by a stopped
    // writer, and a file that is no table, each against pitank-calc --append
    // on a copy of it.
    {
      const other = {voltage: '1500', current: '300', q: '10', frequency: '7.1', load: '50'};
      const existing = calcAppend(other).bytes;
      const files = [
        ['new', undefined],
        ['existing', existing],
        ['torn', Buffer.concat([existing, existing.subarray(existing.length - 155, existing.length - 60)])],
        ['unended', existing.subarray(0, existing.length - 1)],
        ['not a table', Buffer.from('parts list\r\nC1 50 pF\r\n')],
      ];
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pitank-page-table-'));
      const {page} = await open('?' + new URLSearchParams(TYPICAL));
      await designed(page);
      try {
        for (const [name, file] of files) {
          const want = calcAppend(TYPICAL, file);
          if (file === undefined) {
            await page.click('#table-new');
          } else {
            const table = path.join(folder, 'result.tbl');
            fs.writeFileSync(table, file);
            const input = await page.$('#table-open');
            await input.uploadFile(table);
            await page.waitForFunction(() => document.querySelector('#table-message').textContent);
          }
          const got = await offeredTable(page);
          const said = await page.$eval('#table-message', (e) => e.textContent);
          assert.ok(said.startsWith(want.stderr.trim()), `${name}: the page says ${said}`);
          if (want.bytes === null || (file !== undefined && want.bytes.equals(file))) {
            assert.strictEqual(got, null, `${name}: a file that took no row is offered`);
            assert.ok(want.stderr !== '', name);
          } else {
            assert.ok(got !== null && got.equals(want.bytes), `${name}: the table's bytes`);
          }
          await page.evaluate(() => { document.querySelector('#table-message').textContent = ''; });
        }
      } finally {
        fs.rmSync(folder, {recursive: true, force: true});
      }
      await page.close();
      console.log('ok: the table file, made, added to, mended and refused');
    }
    // Seeded entries, valid and refused, by several methods: every figure,
    // every band's cell and the table's rows as pitank-calc gives them.
    {
      const random = seeded(24);
      let refused = 0, made = 0;
      for (let n = 0; n < 30; ++n) {
        const way = ['frequencies', 'bands', 'band plan'][n % 3];
        const entries = randomEntries(random, n % 4 === 3, way);
        const {page} = await open('?' + new URLSearchParams(entries));
        await designed(page);
        try {
          await expectCalcFigures(page, entries);
          const designs = calcDesigns(entries);
          if (designs.length > 1) expectBandRows(await bandRows(page, '#band-table'), entries);
          const status = await page.$eval('#status', (e) => e.dataset.value);
          if (status !== 'ok') ++refused;
          const appended = calcAppend(entries);
          const want = appended.bytes;
          const offered = await page.$eval('#table-file', (e) => !e.hidden &&
            !e.querySelector('#table-buttons').hidden);
          assert.strictEqual(offered, want !== null, 'the table is offered for a row');
          if (entries.network === 'pi-l') {
            const said = await page.$eval('#table-message', (e) => e.textContent);
            const why = said.slice(said.indexOf(':') + 2);
            assert.ok(why !== '' && appended.stderr.includes(why),
                      `pitank-calc --append says ${appended.stderr}, the page ${said}`);
          }
          if (want !== null) {
            ++made;
            await page.click('#table-new');
            const got = await offeredTable(page);
            assert.ok(got !== null && got.equals(want), 'the table rows');
          }
        } catch (error) {
          error.message = `${new URLSearchParams(entries)}: ${error.message}`;
          throw error;
        }
        await page.close();
      }
      assert.ok(refused > 0 && made > 0, 'the seeded entries are valid and refused');
      console.log('ok: seeded entries as pitank-calc designs them');
    }
    // Russian for a Russian browser.
    {
      const {page} = await open('', ['ru-RU', 'ru']);
      assert.strictEqual(await page.$eval('#calculate', (e) => e.textContent), 'Рассчитать');
      assert.strictEqual(await page.evaluate(() => document.documentElement.lang), 'ru');
      const units = await page.$$eval('#design .unit', (elements) =>
        elements.map((e) => e.textContent).filter(Boolean));
      for (const unit of ['В', 'мА', 'МГц', 'Ом', 'см', 'пФ', 'мм', 'мкГн'])
        assert.ok(units.includes(unit), `the form's units in Russian lack ${unit}: ${units}`);
      assert.ok(!units.some((unit) => /[A-Za-z]/.test(unit)), `Latin units: ${units}`);
      console.log('ok: Russian words for a Russian browser');
    }
    // A refusal in Russian as pitank-calc says it in Russian, and in English
    // again once the page is switched.
    {
      const refused = {voltage: '2000', current: '400', q: '1', frequency: '14.2', load: '75',
                       'tube-c': '20'};
      const russian = {...process.env, LC_ALL: 'C.UTF-8', LANGUAGE: 'ru'};
      const {page} = await open('?' + new URLSearchParams(refused), ['ru-RU', 'ru']);
      await designed(page);
      const want = Object.fromEntries(calcFields(refused, russian)).message;
      assert.match(want, /нагруженная добротность/, 'pitank-calc in Russian');
      assert.strictEqual(await page.$eval('#message', (e) => e.dataset.value), want);
      assert.strictEqual(await page.$eval('#entry-q-refusal', (e) => e.textContent), want);
      // A text that is no number, in pitank-calc's Russian usage line.
      const typo = {...refused, current: '4,5'};
      const usage = runCalc(calcArguments(typo), {env: russian}).stderr;
      const typoPage = (await open('?' + new URLSearchParams(typo), ['ru-RU', 'ru'])).page;
      await designed(typoPage);
      const told = await typoPage.$eval('#entry-current-refusal', (e) => e.textContent);
      assert.match(told, /«4,5»/);
      assert.ok(told !== '' && usage.includes(told), `pitank-calc says ${usage}, the page ${told}`);
      await typoPage.close();
      await page.select('#language', 'en');
      await page.waitForFunction((text) => document.querySelector('#message').dataset.value !== text,
                                 {}, want);
      assert.strictEqual(await page.$eval('#message', (e) => e.dataset.value),
                         Object.fromEntries(calcFields(refused)).message);
      await page.close();
      console.log('ok: a refusal in Russian');
    }
    assert.deepStrictEqual(asked, [], 'requests beyond the page');
    assert.deepStrictEqual(errors, [], 'errors in the page');
  } finally {
    await close();
  }
}

main().catch((error) => {
  console.error('FAIL:', error.message);
  process.exit(1);
});
