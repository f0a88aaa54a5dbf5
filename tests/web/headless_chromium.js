// Debian's chromium, headless, for the page's tests: a profile of its own
// in a temporary folder, nothing fetched in the background, and removed
// again when the tests close it.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');

// Starts chromium through the puppeteer-core given; close() ends it and
// removes its profile.
async function launch(puppeteer, chromium) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pitank-chromium-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  // As root chromium runs only without its sandbox.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: chromium, headless: true, args,
                                          userDataDir: profile});
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return {browser, close};
}

module.exports = {launch};
