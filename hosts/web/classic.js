// The classic screen: the full-screen program itself in the page, opened by
// the address's #classic. Its module (pitankClassic) starts only then, so
// that the design page's first result does not wait for it. The program
// draws its cells into two pictures, one for each blink phase, and the
// style sheet alternates them: nothing of the page runs while the program
// waits for a key. window.pitankScreen() gives the screen as text: the
// characters, the attribute bytes and the cursor.
(function () {
  'use strict';

  const WIDTH = 640, HEIGHT = 400;
  // A blink phase lasts 16 frames at 70 Hz; the pictures alternate twice a period.
  const BLINK_PERIOD_MS = 2 * 16000 / 70;
  const TONE_VOLUME = 0.06;

  const WORDS = {
    en: {
      link: 'The classic screen',
      back: 'Back to the design page',
      screen: 'pitank’s classic screen: type here (Enter, Esc, Backspace, arrows, F2)',
      download: 'Download result.tbl',
      restart: 'Start again',
      starting: 'Starting the program…',
      running: 'Type on the screen: Up and Down choose, Space marks, Enter accepts, Esc ends.',
      ended: 'The program has ended (exit status %s).',
      noTable: 'No result.tbl yet: the program writes one when a design is added to the table.',
    },
    ru: {
      link: 'Классический экран',
      back: 'Назад к расчету',
      screen: 'Классический экран pitank: ' +
        'клавиши Enter, Esc, Backspace, стрелки, F2',
      download: 'Скачать result.tbl',
      restart: 'Запустить снова',
      starting: 'Программа запускается…',
      running: 'Ввод на экране: стрелки выбирают, ' +
        'Пробел отмечает, Enter принимает, Esc завершает.',
      ended: 'Программа завершена (код возврата %s).',
      noTable: 'Файла result.tbl еще нет: ' +
        'программа записывает его, когда расчет добавлен в таблицу.',
    },
  };

  const STYLE = `
main[hidden], #classic-screen[hidden] { display: none; }
#classic-screen { margin: 0.5rem 0; }
#classic-screen .cells { position: relative; width: 100%; max-width: 960px; aspect-ratio: 4 / 3;
  background: #000; outline-offset: 2px; }
#classic-screen canvas { position: absolute; inset: 0; width: 100%; height: 100%;
  image-rendering: pixelated; }
#classic-screen canvas.dark { will-change: opacity; opacity: 0; }
#classic-screen canvas.dark.blinking { animation: pitank-blink ${BLINK_PERIOD_MS}ms step-end infinite; }
@keyframes pitank-blink { 0% { opacity: 0; } 50% { opacity: 1; } }
#classic-screen .controls { display: flex; flex-wrap: wrap; gap: 0.5rem 1rem; align-items: center; }
`;

  const $ = (id) => document.getElementById(id);
  const state = {module: null, keyTable: null, keys: [], waiter: null, text: '', audio: null,
                 oscillator: null, ended: null, starting: false};

  function words() {
    return WORDS[(document.documentElement.lang || 'en').startsWith('ru') ? 'ru' : 'en'];
  }

  function element(tag, attributes, parent) {
    const e = document.createElement(tag);
    Object.assign(e, attributes);
    if (parent) parent.appendChild(e);
    return e;
  }

  // The screen's section after the design page's, and the link to it at
  // the top of the page.
  function build() {
    element('style', {textContent: STYLE}, document.head);
    const link = element('a', {id: 'classic-link', href: '#classic'});
    $('title').after(link);
    const section = element('section', {id: 'classic-screen', hidden: true});
    document.querySelector('main').after(section);
    element('a', {id: 'classic-back', href: '#'}, section);
    const cells = element('div', {className: 'cells', tabIndex: 0, id: 'classic-cells'}, section);
    cells.setAttribute('role', 'application');
    for (const phase of ['lit', 'dark']) {
      const canvas = element('canvas', {className: phase, width: WIDTH, height: HEIGHT}, cells);
      canvas.setAttribute('aria-hidden', 'true');
    }
    const controls = element('p', {className: 'controls'}, section);
    element('button', {type: 'button', id: 'classic-download'}, controls);
    element('button', {type: 'button', id: 'classic-restart', hidden: true}, controls);
    element('output', {id: 'classic-status'}, controls).setAttribute('aria-live', 'polite');
    element('a', {id: 'classic-save', download: 'result.tbl', hidden: true}, section);
    cells.addEventListener('keydown', typed);
    $('classic-download').addEventListener('click', offerTable);
    $('classic-restart').addEventListener('click', run);
    const language = $('language');
    if (language) language.addEventListener('change', showWords);
    showWords();
  }

  function showWords() {
    const w = words();
    $('classic-link').textContent = w.link;
    $('classic-back').textContent = w.back;
    $('classic-cells').setAttribute('aria-label', w.screen);
    $('classic-download').textContent = w.download;
    $('classic-restart').textContent = w.restart;
    showStatus();
  }

  function showStatus() {
    const w = words();
    $('classic-status').textContent = !state.module ? w.starting :
      state.ended !== null ? w.ended.replace('%s', state.ended) : w.running;
  }

  // The key codes of a key event, as the module's table gives them: a
  // named key, Ctrl with a letter as its control code (as on a terminal),
  // or a typed character through CP866.
  function keyCodes(event) {
    if (event.altKey || event.metaKey) return null;
    const table = state.keyTable;
    if (event.key in table.named) return table.named[event.key];
    if (event.ctrlKey) {
      return /^[a-z]$/i.test(event.key) ? [event.key.toLowerCase().charCodeAt(0) - 96] : null;
    }
    return event.key in table.text ? [table.text[event.key]] : null;
  }

  function typed(event) {
    startAudio();
    if (!state.keyTable) return;
    const codes = keyCodes(event);
    if (!codes) return;
    event.preventDefault();
    state.keys.push(...codes);
    if (state.waiter) {
      const wakeUp = state.waiter;
      state.waiter = null;
      document.body.dataset.classic = 'running';
      wakeUp(state.keys.shift());
    }
  }

  // The browser lets a page sound only after the user's first key.
  function startAudio() {
    if (state.audio || typeof AudioContext === 'undefined') return;
    state.audio = new AudioContext();
  }

  function paint(canvas, rgb) {
    const context = canvas.getContext('2d');
    const image = context.createImageData(WIDTH, HEIGHT);
    const rgba = image.data;
    for (let i = 0, j = 0; i < rgb.length; i += 3, j += 4) {
      rgba[j] = rgb[i];
      rgba[j + 1] = rgb[i + 1];
      rgba[j + 2] = rgb[i + 2];
      rgba[j + 3] = 255;
    }
    context.putImageData(image, 0, 0);
  }

  // What the module's host asks of the page (browser_imports.js).
  const host = {
    nextKey(wakeUp) {
      if (state.keys.length > 0) return wakeUp(state.keys.shift());
      state.waiter = wakeUp;
      document.body.dataset.classic = 'waiting';
    },
    show(lit, dark, changed, blinking, text) {
      state.text = text;
      const cells = $('classic-cells');
      if (changed) {
        paint(cells.querySelector('.lit'), lit);
        paint(cells.querySelector('.dark'), dark);
      }
      cells.querySelector('.dark').classList.toggle('blinking', blinking);
    },
    speakerOn(hz) {
      host.speakerOff();
      if (!state.audio) return;
      const oscillator = state.audio.createOscillator();
      const gain = state.audio.createGain();
      oscillator.type = 'square';
      oscillator.frequency.value = hz;
      gain.gain.value = TONE_VOLUME;
      oscillator.connect(gain).connect(state.audio.destination);
      oscillator.start();
      state.oscillator = oscillator;
    },
    speakerOff() {
      if (state.oscillator) state.oscillator.stop();
      state.oscillator = null;
    },
  };

  function tableBytes() {
    const fs = state.module && state.module.FS;
    if (!fs || !fs.analyzePath('result.tbl').exists) return null;
    return fs.readFile('result.tbl');
  }

  // The table the program wrote, offered whole as a download.
  function offerTable() {
    const bytes = tableBytes();
    if (!bytes) {
      $('classic-status').textContent = words().noTable;
      return;
    }
    const save = $('classic-save');
    if (save.href) URL.revokeObjectURL(save.href);
    save.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    save.click();
  }

  function run() {
    state.ended = null;
    state.keys = [];
    $('classic-restart').hidden = true;
    document.body.dataset.classic = 'running';
    showStatus();
    state.module.ccall('pitank_classic_run', 'number', [], [], {async: true}).then((status) => {
      state.ended = status;
      host.speakerOff();
      document.body.dataset.classic = 'ended';
      $('classic-restart').hidden = false;
      showStatus();
    });
  }

  function start() {
    if (state.starting) return;
    state.starting = true;
    // The module comes as text (classic-module) and runs only now.
    if (typeof pitankClassic === 'undefined') {
      element('script', {textContent: $('classic-module').textContent}, document.head);
    }
    pitankClassic({classicHost: host}).then((module) => {
      state.module = module;
      state.keyTable = JSON.parse(module.UTF8ToString(module._pitank_classic_key_table()));
      run();
    });
  }

  // The address's #classic shows the screen in place of the design page.
  function follow() {
    const classic = location.hash === '#classic';
    document.querySelector('main').hidden = classic;
    $('classic-screen').hidden = !classic;
    $('classic-link').hidden = classic;
    if (!classic) return;
    start();
    $('classic-cells').focus();
  }

  window.pitankScreen = () => state.text;
  build();
  window.addEventListener('hashchange', follow);
  follow();
})();
