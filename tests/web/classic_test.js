// The page's classic screen in headless chromium, opened from the disk with
// the network off: keys typed on the screen leave the screen pitank-batch
// dumps for the same key codes and sound its tones, the table to download
// is pitank-batch's byte for byte, the page's main thread idles while the program waits for
// a key, and a program that ended starts again.
//   node classic_test.js DRIVER_FOLDER PITANK_HTML CHROMIUM PITANK_BATCH [SCREENSHOT.png]
'use strict';
const assert = require('assert');
const {spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {launch} = require('./headless_chromium');

const [driverFolder, pageFile, chromium, batchPath, screenshot] = process.argv.slice(2);
const batch = path.resolve(batchPath);
const puppeteer = require(path.join(path.resolve(driverFolder), 'node_modules', 'puppeteer-core'));
const pageUrl = 'file://' + path.resolve(pageFile) + '#classic';

// The keys as the browser names them, and the codes pitank-batch reads for
// each; a character stands for itself.
const BATCH_CODES = {Enter: '\r', Escape: '\x1b', Backspace: '\b', ArrowUp: '\0H',
                     ArrowDown: '\0P', F2: '\0<'};

// A character's CP866 code, written out here from the code page's layout
// rather than taken from the program's table.
function cp866(character) {
  const c = character.codePointAt(0);
  if (c < 0x80) return c;
  if (c >= 0x410 && c <= 0x42F) return 0x80 + c - 0x410;  // А-Я
  if (c >= 0x430 && c <= 0x43F) return 0xA0 + c - 0x430;  // а-п
  if (c >= 0x440 && c <= 0x44F) return 0xE0 + c - 0x440;  // р-я
  throw new Error(`no CP866 code for ${character} in this test`);
}

// A road of keys: the text's characters typed one by one, a name in
// braces pressed as that key ({Enter}).
function keysOf(road) {
  return road.match(/\{\w+\}|[^{]/gu) || [];
}

function batchInput(road) {
  return Buffer.from(keysOf(road).flatMap((key) => {
    const named = key.match(/^\{(\w+)\}$/);
    if (named) return [...BATCH_CODES[named[1]]].map((c) => c.charCodeAt(0));
    return [cp866(key)];
  }));
}

// pitank-batch run on the road's codes in a folder of its own: its screen
// dump, the frequencies of its tones and the table it wrote (or null).
function batchRun(road) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pitank-classic-'));
  try {
    const run = spawnSync(batch, [], {input: batchInput(road), cwd: folder, timeout: 20000});
    assert.strictEqual(run.status, 3, `pitank-batch waits for a key at the end of ${road}: ` +
                       `${run.signal || run.error || run.stderr}`);
    const table = path.join(folder, 'result.tbl');
    const tones = run.stderr.toString('utf8').match(/^tone \d+/gm) || [];
    return {dump: run.stdout.toString('utf8'), tones: tones.map((line) => Number(line.slice(5))),
            table: fs.existsSync(table) ? fs.readFileSync(table) : null};
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

// The roads typed on the screen, each from a fresh program.
const ROADS = [
  ['the typical road to the table\'s row', '{Enter}2000{Enter}400{Enter}12{Enter}14.2{Enter}75' +
   '{Enter}{Enter}5{Enter}7{Enter} {Enter}'],
  ['monochrome by the arrows, and F2', '{ArrowDown}{ArrowUp}{ArrowUp} {Enter}2000{Enter}400' +
   '{Enter}12{Enter}14.2{Enter}75{Enter}{Enter}5{Enter}7{Enter} {F2}'],
  ['F2 turned to its second page by a Cyrillic letter', '{Enter}2000{Enter}400{Enter}12{Enter}14.2{Enter}75' +
   '{Enter}{Enter}5{Enter}7{Enter} {F2}д'],
  ['corrections by Backspace', '{Enter}25{Backspace}{Backspace}2000{Enter}40{Backspace}'],
  ['a message closed by a capital Cyrillic letter', '{Enter}2000{Enter}400{Enter}12{Enter}' +
   '14.2{Enter}5{Enter}{Enter}{F2}Ж'],
];

async function typeOn(page, cdp, road) {
  await page.focus('#classic-cells');
  for (const key of keysOf(road)) {
    const named = key.match(/^\{(\w+)\}$/);
    if (named) await page.keyboard.press(named[1]);
    else if (key.codePointAt(0) < 0x80) await page.keyboard.press(key);
    else {
      // A letter of another keyboard layout, as the browser sends it.
      await cdp.send('Input.dispatchKeyEvent', {type: 'keyDown', key, text: key,
                                                unmodifiedText: key});
      await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', key});
    }
  }
  await page.waitForSelector('body[data-classic="waiting"]', {timeout: 20000});
}

// Counts the runs of the page's later work: timers, animation frames and
// queued callbacks, the ways a script could poll or blink without blocking.
function countLaterWork() {
  window.laterWork = 0;
  for (const name of ['setTimeout', 'setInterval', 'requestAnimationFrame', 'requestIdleCallback',
                      'queueMicrotask']) {
    const original = window[name];
    if (!original) continue;
    window[name] = function(callback, ...rest) {
      if (typeof callback !== 'function') return original.call(this, callback, ...rest);
      return original.call(this, function(...args) {
        ++window.laterWork;
        return callback.apply(this, args);
      }, ...rest);
    };
  }
}

// The cursor of a dump, column and row from 1; a row beyond 25 hides it.
function cursorOf(dump) {
  return dump.match(/^cursor (\d+) (\d+)$/m).slice(1).map(Number);
}

// The screen's two pictures at the cursor's cell: the cursor's underline
// lit in the one phase and not in the other, the pictures alternating.
async function expectBlinkingCursor(page, dump) {
  const [column, row] = cursorOf(dump);
  const cell = await page.evaluate((x, y) => {
    const rows = (canvas) => {
      const data = canvas.getContext('2d').getImageData(x * 8, y * 16, 8, 16).data;
      return Array.from({length: 16}, (_, r) => data.slice(r * 32, r * 32 + 32).join());
    };
    const dark = document.querySelector('#classic-cells .dark');
    return {lit: rows(document.querySelector('#classic-cells .lit')), dark: rows(dark),
            animation: getComputedStyle(dark).animationName};
  }, column - 1, row - 1);
  assert.notStrictEqual(cell.lit[15], cell.dark[15], 'the cursor blinks on its cell');
  assert.strictEqual(cell.animation, 'pitank-blink', 'the phases alternate');
}

// Notes the frequency of every tone the page sounds.
function listenToTones() {
  window.tonesHeard = [];
  const start = OscillatorNode.prototype.start;
  OscillatorNode.prototype.start = function(...args) {
    window.tonesHeard.push(this.frequency.value);
    return start.apply(this, args);
  };
}

// What the page does in a second: the main thread's busy time and its
// scripts' (in seconds), and how often its later work ran.
async function busyOverASecond(page) {
  const before = await page.metrics();
  const ran = await page.evaluate(() => window.laterWork);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const after = await page.metrics();
  return {task: after.TaskDuration - before.TaskDuration,
          script: after.ScriptDuration - before.ScriptDuration,
          later: (await page.evaluate(() => window.laterWork)) - ran};
}

async function main() {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'pitank-downloads-'));
  const {browser, close} = await launch(puppeteer, chromium);
  const asked = [];
  const errors = [];
  const open = async () => {
    const page = await browser.newPage();
    await page.setViewport({width: 1100, height: 900});
    await page.setOfflineMode(true);
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      const url = request.url();
      if (url.startsWith('file:') || url.startsWith('data:') || url.startsWith('blob:'))
        return request.continue();
      asked.push(url);
      return request.abort();
    });
    page.on('pageerror', (error) => errors.push(error.message));
    await page.evaluateOnNewDocument(countLaterWork);
    await page.evaluateOnNewDocument(listenToTones);
    const cdp = await page.target().createCDPSession();
    await cdp.send('Page.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    await page.goto(pageUrl);
    await page.waitForSelector('body[data-classic="waiting"]', {timeout: 30000});
    return {page, cdp};
  };
  try {
    for (const [name, road] of ROADS) {
      const {page, cdp} = await open();
      await typeOn(page, cdp, road);
      const want = batchRun(road);
      assert.strictEqual(await page.evaluate(() => window.pitankScreen()), want.dump,
                         `${name}: the screen is pitank-batch's`);
      assert.deepStrictEqual(await page.evaluate(() => window.tonesHeard), want.tones,
                             `${name}: pitank-batch's tones`);
      if (want.table) {
        // Tab leaves the screen for the download, by the keyboard alone.
        await page.keyboard.press('Tab');
        assert.strictEqual(await page.evaluate(() => document.activeElement.id),
                           'classic-download');
        await page.keyboard.press('Enter');
        const file = path.join(downloads, 'result.tbl');
        for (let i = 0; i < 100 && !fs.existsSync(file); ++i)
          await new Promise((resolve) => setTimeout(resolve, 100));
        assert.ok(want.table.equals(fs.readFileSync(file)), `${name}: pitank-batch's result.tbl`);
        fs.rmSync(file);
        if (screenshot) await (await page.$('#classic-screen')).screenshot({path: screenshot});
        // The menu waits for the next key, its cursor and the screen shown.
        const busy = await busyOverASecond(page);
        assert.ok(busy.later === 0 && busy.task < 0.05 && busy.script < 0.01,
                  `in a second of waiting for a key the page works ${busy.task.toFixed(3)} s, ` +
                  `its scripts ${busy.script.toFixed(3)} s, and runs later work ` +
                  `${busy.later} times`);
        console.log(`ok: ${name}; a second of waiting took ${(busy.task * 1000).toFixed(1)} ms ` +
                    `of the main thread`);
      } else {
        if (cursorOf(want.dump)[1] <= 25) await expectBlinkingCursor(page, want.dump);
        console.log(`ok: ${name}`);
      }
      await page.close();
    }
    // Esc at the settings ends the program; the page starts it again.
    {
      const {page} = await open();
      await page.focus('#classic-cells');
      await page.keyboard.press('Escape');
      await page.waitForSelector('body[data-classic="ended"]', {timeout: 20000});
      assert.match(await page.$eval('#classic-status', (e) => e.textContent), /status 0\)/);
      await page.click('#classic-restart');
      await page.waitForSelector('body[data-classic="waiting"]', {timeout: 20000});
      assert.strictEqual(await page.evaluate(() => window.pitankScreen()), batchRun('').dump,
                         'a fresh program after the start again');
      console.log('ok: Esc ends the program, and it starts again');
    }
    // The design page neither starts the program nor waits for it.
    {
      const page = await browser.newPage();
      await page.goto('file://' + path.resolve(pageFile));
      await page.waitForSelector('body[data-core="ready"]', {timeout: 20000});
      assert.strictEqual(await page.evaluate(() => document.body.dataset.classic), undefined);
      await page.click('#classic-link');
      await page.waitForSelector('body[data-classic="waiting"]', {timeout: 30000});
      assert.strictEqual(await page.$eval('main', (e) => getComputedStyle(e).display), 'none',
                         'the screen in place of the design page');
      console.log('ok: the link opens the classic screen, started only then');
    }
    assert.deepStrictEqual(asked, [], 'requests beyond the page');
    assert.deepStrictEqual(errors, [], 'errors in the page');
  } finally {
    await close();
    fs.rmSync(downloads, {recursive: true, force: true});
  }
}

main().catch((error) => {
  console.error(error.stack || error);
  process.exit(1);
});
