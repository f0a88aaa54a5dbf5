// Runs the design page's core under Node: each line of standard input is one
// set of pitank-calc arguments (separated by blanks); each line of output is
// the core's JSON answer for it.
//   node core_designs.js PITANK_PAGE_CORE.js < ARGUMENT_LINES
'use strict';
const fs = require('fs');
const path = require('path');

const createCore = require(path.resolve(process.argv[2]));
const lines = fs.readFileSync(0, 'utf8').split('\n').filter((line) => line.trim() !== '');
createCore().then((core) => {
  const answers = lines.map((line) =>
    core.ccall('pitank_design', 'string', ['string'], [line.trim().split(/ +/).join('\n')]));
  process.stdout.write(answers.join('\n') + '\n');
});
