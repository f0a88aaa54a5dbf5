// The design page: the form of pitank-calc's entries and methods, the design
// made by the core (pitank-calc's own C++ in WebAssembly), and its figures.
// Each figure is an element with data-field (its csv name) and data-value (its
// value as pitank-calc --format csv writes it); the core gives both.
'use strict';

(function () {
  // The page's words. A new entry or figure adds its words to its own row
  // below, not here.
  const WORDS = {
    en: {
      subtitle: 'The output Pi-network and the tank coil of a valve transmitter',
      language: 'Language',
      entries: 'Entries',
      coil: 'Coil',
      methods: 'Methods',
      band: 'Bands',
      calculate: 'Calculate',
      status: 'Status:',
      starting: 'Starting…',
      ready: 'Type the entries and press Enter.',
      network: 'Network',
      ratings: 'Ratings',
      harmonics: 'Harmonics',
      coilFigures: 'Coil',
      taken: 'Designed for',
      more: 'More',
      yes: 'yes',
      no: 'no',
      default: '(default)',
      csv: 'Download as csv',
    },
    ru: {
      subtitle: 'Выходной П-контур и катушка лампового передатчика',
      language: 'Язык',
      entries: 'Исходные данные',
      coil: 'Катушка',
      methods: 'Методы',
      band: 'Диапазоны',
      calculate: 'Рассчитать',
      status: 'Состояние:',
      starting: 'Запуск…',
      ready: 'Введите данные и нажмите Enter.',
      network: 'Контур',
      ratings: 'Нагрузки деталей',
      harmonics: 'Гармоники',
      coilFigures: 'Катушка',
      taken: 'Расчёт для',
      more: 'Ещё',
      yes: 'да',
      no: 'нет',
      default: '(по умолчанию)',
      csv: 'Скачать как csv',
    },
  };

  // The form: pitank-calc's long option names, which are also the page's
  // address parameters. A choice lists its words; the empty one leaves the
  // option out, so that pitank-calc's default holds.
  const ENTRIES = [
    {name: 'voltage', group: 'entries', unit: 'V', en: 'Anode voltage', ru: 'Напряжение анода'},
    {name: 'current', group: 'entries', unit: 'mA', en: 'Anode current', ru: 'Ток анода'},
    {name: 'q', group: 'entries', unit: '', en: 'Loaded Q', ru: 'Нагруженная добротность'},
    {name: 'frequency', group: 'entries', unit: 'MHz', en: 'Frequency', ru: 'Частота'},
    {name: 'load', group: 'entries', unit: 'Ω', en: 'Load resistance', ru: 'Сопротивление нагрузки'},
    {name: 'bands', group: 'entries', flag: true, en: 'Every amateur band', ru: 'Все любительские диапазоны'},
    {name: 'diameter', group: 'coil', unit: 'cm', en: 'Former diameter', ru: 'Диаметр каркаса'},
    {name: 'length', group: 'coil', unit: 'cm', en: 'Winding length', ru: 'Длина намотки'},
    {name: 'efficiency', group: 'methods', unit: '', en: 'Anode efficiency', ru: 'КПД анодной цепи'},
    {name: 'factor', group: 'methods', unit: '', en: 'R_a factor K', ru: 'Коэффициент K'},
    {name: 'class', group: 'methods', choices: ['', 'AB', 'B', 'C'], en: 'Class (K)', ru: 'Класс (K)'},
    {name: 'q-method', group: 'methods', choices: ['', 'classic', 'total'],
     en: 'Q definition', ru: 'Определение Q'},
    {name: 'tube-c', group: 'methods', unit: 'pF', en: 'Valve output capacitance',
     ru: 'Выходная ёмкость лампы'},
    {name: 'coil-method', group: 'methods', choices: ['', 'classic', 'exact'],
     en: 'Coil method', ru: 'Расчёт катушки'},
    {name: 'q0', group: 'methods', unit: '', en: 'Coil unloaded Q (or auto)',
     ru: 'Собственная Q катушки (или auto)'},
    {name: 'wire', group: 'methods', unit: 'mm', en: 'Coil wire (with Q auto)',
     ru: 'Провод катушки (с Q auto)'},
    {name: 'conduction-angle', group: 'methods', unit: '°', en: 'Conduction angle',
     ru: 'Угол проводимости (полный)'},
    {name: 'hold-l', group: 'band', unit: 'µH', en: 'Coil held (instead of Q)',
     ru: 'Заданная катушка (вместо Q)'},
    {name: 'band-plan', group: 'band', flag: true, en: 'Band plan: every band by its edges',
     ru: 'План диапазонов: каждый по краям'},
    {name: 'region', group: 'band', choices: ['', '1', '2'], en: 'IARU region', ru: 'Район IARU'},
    {name: 'tune-at', group: 'band', choices: ['', 'low', 'centre', 'high'],
     en: 'Design a band at', ru: 'Расчёт диапазона на'},
    {name: 'swr', group: 'band', unit: '', en: 'Loads up to an SWR of', ru: 'Нагрузки до КСВ'},
    {name: 'c1-min', group: 'band', unit: 'pF', en: 'Least C1 the build reaches',
     ru: 'Наименьшая C1 конструкции'},
  ];

  // Where the figures go, by their csv names; a figure the core gives that
  // is not here goes under "more" with its head, so that none is lost.
  const FIGURES = {
    anode_load_ohm: {group: 'network', en: 'Anode load R_a', ru: 'Сопротивление анодной нагрузки R_a'},
    c1_pf: {group: 'network', en: 'C1', ru: 'C1'},
    l_uh: {group: 'network', en: 'L', ru: 'L'},
    c2_pf: {group: 'network', en: 'C2', ru: 'C2'},
    power_w: {group: 'network', en: 'Supplied power', ru: 'Подводимая мощность'},
    power_out_w: {group: 'ratings', en: 'Output power', ru: 'Выходная мощность'},
    c1_peak_v: {group: 'ratings', en: 'C1 peak voltage', ru: 'Амплитуда на C1'},
    c1_peak_dc_v: {group: 'ratings', en: 'C1 peak with DC', ru: 'Амплитуда на C1 с постоянным'},
    c1_current_a: {group: 'ratings', en: 'C1 current', ru: 'Ток C1'},
    l_current_a: {group: 'ratings', en: 'L current', ru: 'Ток L'},
    l_peak_v: {group: 'ratings', en: 'L peak voltage', ru: 'Амплитуда на L'},
    c2_peak_v: {group: 'ratings', en: 'C2 peak voltage', ru: 'Амплитуда на C2'},
    c2_current_a: {group: 'ratings', en: 'C2 current', ru: 'Ток C2'},
    h2_db: {group: 'harmonics', en: '2nd harmonic attenuation', ru: 'Подавление 2-й гармоники'},
    h3_db: {group: 'harmonics', en: '3rd harmonic attenuation', ru: 'Подавление 3-й гармоники'},
    c1_net_pf: {group: 'network', en: 'C1 less the valve', ru: 'C1 без ёмкости лампы'},
    turns: {group: 'coilFigures', en: 'Turns', ru: 'Число витков'},
    wire_mm: {group: 'coilFigures', en: 'Least wire diameter', ru: 'Диаметр провода'},
    wire_fits: {group: 'coilFigures', en: 'The wire fits', ru: 'Провод помещается'},
    turns_classic: {group: 'coilFigures', en: 'Turns (classic)', ru: 'Витков (классический)'},
    turns_exact: {group: 'coilFigures', en: 'Turns (exact)', ru: 'Витков (точный)'},
    q0: {group: 'coilFigures', en: 'Coil unloaded Q', ru: 'Собственная Q катушки'},
    q0_ceiling: {group: 'coilFigures', en: 'Q ceiling 100 r √f', ru: 'Предел Q 100 r √f'},
    skin_depth_um: {group: 'coilFigures', en: 'Skin depth', ru: 'Глубина скин-слоя'},
    coil_r_ac_ohm: {group: 'coilFigures', en: 'Coil RF resistance', ru: 'ВЧ сопротивление катушки'},
    q0_used: {group: 'coilFigures', en: 'Q taken from', ru: 'Q взята'},
    c1_tuned_pf: {group: 'network', en: 'C1 tuned for the loss', ru: 'C1 с учётом потерь'},
    c2_tuned_pf: {group: 'network', en: 'C2 tuned for the loss', ru: 'C2 с учётом потерь'},
    q_n: {group: 'ratings', en: 'q_n', ru: 'q_n'},
    tank_efficiency: {group: 'ratings', en: 'Tank efficiency', ru: 'КПД контура'},
    coil_loss_w: {group: 'ratings', en: 'Coil loss', ru: 'Потери в катушке'},
    h2_ra_db: {group: 'harmonics', en: '2nd harmonic, source of R_a',
               ru: '2-я гармоника, источник с R_a'},
    h3_ra_db: {group: 'harmonics', en: '3rd harmonic, source of R_a',
               ru: '3-я гармоника, источник с R_a'},
    h2_dbc: {group: 'harmonics', en: '2nd harmonic level', ru: 'Уровень 2-й гармоники'},
    h3_dbc: {group: 'harmonics', en: '3rd harmonic level', ru: 'Уровень 3-й гармоники'},
  };
  // The entries and methods as the design took them, under their heads.
  for (const name of ['voltage_v', 'current_ma', 'q', 'frequency_mhz', 'load_ohm', 'diameter_cm',
                      'length_cm', 'efficiency', 'factor_k', 'q_method', 'tube_c_pf', 'coil_method'])
    FIGURES[name] = {group: 'taken'};
  const GROUPS = ['network', 'ratings', 'harmonics', 'coilFigures', 'taken', 'more'];
  const STORE = 'pitank.entries';

  let language = 'en';
  let core = null;
  let lastDesign = null;

  const $ = (id) => document.getElementById(id);
  const words = () => WORDS[language];

  function chooseLanguage() {
    const asked = new URLSearchParams(location.search).get('lang');
    if (asked in WORDS) return asked;
    const stored = safeStorage('pitank.language');
    if (stored in WORDS) return stored;
    const preferred = (navigator.languages || [navigator.language || 'en'])[0] || 'en';
    return preferred.toLowerCase().startsWith('ru') ? 'ru' : 'en';
  }

  // Local storage may be refused (a file:// page in some browsers, private
  // windows): the page then keeps nothing.
  function safeStorage(key, value) {
    try {
      if (value === undefined) return localStorage.getItem(key);
      localStorage.setItem(key, value);
    } catch (e) {
      return null;
    }
    return null;
  }

  function buildForm() {
    for (const entry of ENTRIES) {
      const row = document.createElement('div');
      row.className = 'entry';
      const label = document.createElement('label');
      const id = 'entry-' + entry.name;
      label.htmlFor = id;
      label.id = id + '-label';
      let control;
      if (entry.flag) {
        control = document.createElement('input');
        control.type = 'checkbox';
        control.value = '1';
      } else if (entry.choices) {
        control = document.createElement('select');
        for (const choice of entry.choices) {
          const option = document.createElement('option');
          option.value = choice;
          option.textContent = choice;
          control.append(option);
        }
      } else {
        control = document.createElement('input');
        control.type = 'text';
        control.inputMode = 'decimal';
        control.autocomplete = 'off';
        control.spellcheck = false;
      }
      control.id = id;
      control.name = entry.name;
      const unit = document.createElement('span');
      unit.className = 'unit';
      unit.textContent = entry.unit || '';
      const refusal = document.createElement('span');
      refusal.className = 'refusal';
      refusal.id = id + '-refusal';
      refusal.setAttribute('role', 'alert');
      control.setAttribute('aria-describedby', refusal.id);
      row.append(label, control, unit, refusal);
      $(entry.group === 'coil' ? 'coil-sizes' : entry.group).append(row);
    }
  }

  function showWords() {
    const w = words();
    document.documentElement.lang = language;
    $('subtitle').textContent = w.subtitle;
    $('language-label').textContent = w.language;
    $('language').value = language;
    $('entries-legend').textContent = w.entries;
    $('coil-legend').textContent = w.coil;
    $('methods-legend').textContent = w.methods;
    $('band-legend').textContent = w.band;
    $('calculate').textContent = w.calculate;
    $('status-label').textContent = w.status;
    $('download-csv').textContent = w.csv;
    for (const entry of ENTRIES) {
      $('entry-' + entry.name + '-label').textContent = entry[language];
      const select = $('entry-' + entry.name);
      if (entry.choices) select.options[0].textContent = w.default;
    }
    if (lastDesign) showDesign(lastDesign);
  }

  // The form's entries as address parameters: the ones given, in the
  // form's order.
  function formParameters() {
    const parameters = new URLSearchParams();
    for (const entry of ENTRIES) {
      const control = $('entry-' + entry.name);
      if (entry.flag) {
        if (control.checked) parameters.set(entry.name, '1');
        continue;
      }
      const value = control.value.trim();
      if (value !== '') parameters.set(entry.name, value);
    }
    return parameters;
  }

  function fillForm(parameters) {
    for (const entry of ENTRIES) {
      const value = parameters.get(entry.name);
      const control = $('entry-' + entry.name);
      if (entry.flag) control.checked = value !== null && value !== '0';
      else if (value !== null) control.value = value;
    }
  }

  function clearRefusals() {
    for (const entry of ENTRIES) {
      $('entry-' + entry.name + '-refusal').textContent = '';
      $('entry-' + entry.name).removeAttribute('aria-invalid');
    }
  }

  // An element that shows a figure: its csv name and full value in data,
  // its text as pitank-calc's text table gives it.
  function figureCell(field) {
    const cell = document.createElement('td');
    cell.className = 'value';
    cell.dataset.field = field.name;
    cell.dataset.value = field.value;
    cell.textContent = field.name === 'wire_fits' && field.value !== ''
      ? words()[field.value === 'true' ? 'yes' : 'no'] : field.text;
    return cell;
  }

  // The fields of one of the core's designs: each column's name and head
  // with the design's value as csv writes it and as the text table shows it.
  function fieldsOf(answer, design) {
    return answer.columns.map((column, c) => ({
      name: column.name,
      head: column.head,
      unit: (column.head.match(/\(([^)]+)\)$/) || ['', ''])[1],
      value: design.values[c].csv,
      text: design.values[c].text,
    }));
  }

  function showStatus(status, message) {
    $('status').dataset.value = status;
    $('status').textContent = status;
    $('message').dataset.value = message;
    $('message').textContent = message;
  }

  function showRefusal(option, message) {
    const place = $('entry-' + option + '-refusal');
    if (!place) return;
    place.textContent = message;
    $('entry-' + option).setAttribute('aria-invalid', 'true');
  }

  function figureTables(fields) {
    const tables = {};
    for (const group of GROUPS) {
      const table = document.createElement('table');
      table.className = 'figures';
      table.id = 'figures-' + group;
      const caption = document.createElement('caption');
      caption.textContent = words()[group];
      table.append(caption);
      tables[group] = table;
    }
    for (const field of fields) {
      if (field.name === 'status' || field.name === 'message') continue;
      const known = FIGURES[field.name];
      const row = document.createElement('tr');
      const head = document.createElement('th');
      head.scope = 'row';
      head.textContent = known && known[language] ? known[language] : field.head;
      const unit = document.createElement('td');
      unit.className = 'unit';
      unit.textContent = field.unit;
      row.append(head, figureCell(field), unit);
      tables[known ? known.group : 'more'].append(row);
    }
    return GROUPS.map((group) => tables[group]).filter((table) => table.rows.length > 0);
  }

  // The Pi as a schematic: the anode's load on the left, C1 to earth, L in
  // the line, C2 to earth and the load on the right, each part's value at
  // its place as the text table shows it.
  function schematic(fields) {
    const text = (name) => (fields.find((f) => f.name === name) || {text: ''}).text;
    const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    svg.setAttribute('viewBox', '0 0 420 170');
    svg.setAttribute('class', 'schematic');
    svg.setAttribute('role', 'img');
    const add = (tag, attributes, content) => {
      const element = document.createElementNS(svg.namespaceURI, tag);
      for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
      if (content !== undefined) element.textContent = content;
      svg.append(element);
      return element;
    };
    const wire = (points) => add('polyline', {points, class: 'wire'});
    const earth = (x, y) => {
      wire(`${x},${y} ${x},${y + 8}`);
      for (const [half, dy] of [[10, 8], [6, 12], [2, 16]])
        wire(`${x - half},${y + dy} ${x + half},${y + dy}`);
    };
    const capacitor = (x, top, label, value) => {
      wire(`${x},${top} ${x},${top + 30}`);
      wire(`${x - 14},${top + 30} ${x + 14},${top + 30}`);
      wire(`${x - 14},${top + 38} ${x + 14},${top + 38}`);
      wire(`${x},${top + 38} ${x},${top + 70}`);
      earth(x, top + 70);
      add('text', {x: x + 20, y: top + 30, class: 'part'}, label);
      add('text', {x: x + 20, y: top + 46}, value);
    };
    wire('20,40 400,40');
    add('text', {x: 20, y: 26, class: 'part'}, 'R_a');
    add('text', {x: 50, y: 26}, text('anode_load_ohm') + ' Ω');
    capacitor(110, 40, 'C1', text('c1_pf') + ' pF');
    // The coil: four turns in the line between the capacitors.
    add('rect', {x: 180, y: 30, width: 80, height: 20, class: 'paper'});
    add('path', {class: 'wire', d: 'M180,40 a10,10 0 0 1 20,0 a10,10 0 0 1 20,0 ' +
                                   'a10,10 0 0 1 20,0 a10,10 0 0 1 20,0'});
    add('text', {x: 180, y: 20, class: 'part'}, 'L');
    add('text', {x: 194, y: 20}, text('l_uh') + ' µH');
    capacitor(310, 40, 'C2', text('c2_pf') + ' pF');
    add('text', {x: 340, y: 26, class: 'part'}, 'R_L');
    add('text', {x: 372, y: 26}, text('load_ohm') + ' Ω');
    svg.setAttribute('aria-label', `R_a ${text('anode_load_ohm')} Ω, C1 ${text('c1_pf')} pF, ` +
                     `L ${text('l_uh')} µH, C2 ${text('c2_pf')} pF, R_L ${text('load_ohm')} Ω`);
    return svg;
  }

  // Several designs (a list of frequencies, the bands): one row each, the
  // cells marked with data-band-field.
  function bandTable(answer) {
    const table = document.createElement('table');
    table.className = 'figures bands';
    table.id = 'band-table';
    const heads = document.createElement('tr');
    for (const column of answer.columns) {
      const head = document.createElement('th');
      head.scope = 'col';
      head.textContent = column.head || column.name;
      heads.append(head);
    }
    table.append(heads);
    for (const design of answer.designs) {
      const row = document.createElement('tr');
      for (const field of fieldsOf(answer, design)) {
        const cell = figureCell(field);
        delete cell.dataset.field;
        cell.dataset.bandField = field.name;
        row.append(cell);
      }
      table.append(row);
    }
    return table;
  }

  function showDesign(answer) {
    lastDesign = answer;
    clearRefusals();
    const figures = $('figures');
    figures.replaceChildren();
    $('downloads').hidden = !answer.csv;
    $('download-csv').href = 'data:text/csv;charset=utf-8,' + encodeURIComponent(answer.csv || '');
    if (answer.refusal) {
      showStatus('usage', answer.refusal.message);
      showRefusal(answer.refusal.option, answer.refusal.message);
      return;
    }
    if (answer.designs.length === 0) return;
    const fields = fieldsOf(answer, answer.designs[0]);
    const value = (name) => (fields.find((f) => f.name === name) || {value: ''}).value;
    showStatus(value('status'), value('message'));
    const refused = answer.designs.find((design) => design.option !== '');
    if (refused) {
      const message = fieldsOf(answer, refused).find((f) => f.name === 'message');
      showRefusal(refused.option, message ? message.value : '');
    }
    if (value('c1_pf') !== '') figures.append(schematic(fields));
    figures.append(...figureTables(fields));
    if (answer.designs.length > 1) {
      const scroller = document.createElement('div');
      scroller.className = 'scroller';
      scroller.append(bandTable(answer));
      figures.append(scroller);
    }
  }

  function calculate() {
    const parameters = formParameters();
    history.replaceState(null, '', '?' + parameters.toString() + location.hash);
    safeStorage(STORE, parameters.toString());
    const args = [];
    for (const entry of ENTRIES) {
      if (!parameters.has(entry.name)) continue;
      args.push('--' + entry.name + (entry.flag ? '' : '=' + parameters.get(entry.name)));
    }
    showDesign(JSON.parse(core.ccall('pitank_design', 'string', ['string'], [args.join('\n')])));
  }

  function start() {
    language = chooseLanguage();
    buildForm();
    showWords();
    $('status').textContent = words().starting;
    const fromAddress = new URLSearchParams(location.search);
    const given = ENTRIES.some((entry) => fromAddress.has(entry.name));
    fillForm(given ? fromAddress : new URLSearchParams(safeStorage(STORE) || ''));
    $('language').addEventListener('change', () => {
      language = $('language').value;
      safeStorage('pitank.language', language);
      showWords();
    });
    $('design').addEventListener('submit', (event) => {
      event.preventDefault();
      if (core) calculate();
    });
    pitankCore().then((module) => {
      core = module;
      document.body.dataset.core = 'ready';
      if (given) calculate();
      else $('status').textContent = words().ready;
    });
  }

  start();
})();
