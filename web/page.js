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
      transfer: 'The network\'s output against frequency, relative to f',
      level: 'Output, dB',
      frequencyAxis: 'Frequency, MHz',
      harmonic: (n, mhz, db) => `${n}f (${mhz} MHz): ${db} dB`,
      capacitors: 'C1 and C2 against frequency',
      capacitance: 'Capacitance, pF',
      bandPlan: 'Band plan',
      bandName: 'Band',
      everyDesign: 'Every design',
      table: 'Table file',
      tableOpen: 'Add the rows to a table file',
      tableNew: 'New table',
      tableDownload: (name) => `Download ${name}`,
      tableAdded: (name) => `The designed rows went into ${name}.`,
      tableless: 'These designs make no row for a table file:',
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
      transfer: 'Выход контура в зависимости от частоты, относительно f',
      level: 'Выход, дБ',
      frequencyAxis: 'Частота, МГц',
      harmonic: (n, mhz, db) => `${n}f (${mhz} МГц): ${db} дБ`,
      capacitors: 'C1 и C2 в зависимости от частоты',
      capacitance: 'Ёмкость, пФ',
      bandPlan: 'План диапазонов',
      bandName: 'Диапазон',
      everyDesign: 'Все расчёты',
      table: 'Файл таблицы',
      tableOpen: 'Добавить строки в файл таблицы',
      tableNew: 'Новая таблица',
      tableDownload: (name) => `Скачать ${name}`,
      tableAdded: (name) => `Строки расчёта добавлены в ${name}.`,
      tableless: 'Эти расчёты не дают строк для файла таблицы:',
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
    {name: 'coil-method', group: 'methods', choices: ['', 'classic', 'exact', 'round-wire'],
     choiceWords: {exact: {en: 'exact (current sheet)', ru: 'точный (токовый слой)'},
                   'round-wire': {en: 'round wire', ru: 'круглый провод'}},
     en: 'Coil method', ru: 'Расчёт катушки'},
    {name: 'q0', group: 'methods', unit: '', en: 'Coil unloaded Q (or auto)',
     ru: 'Собственная Q катушки (или auto)'},
    {name: 'wire', group: 'methods', unit: 'mm', en: 'Coil wire (Q auto, round wire)',
     ru: 'Провод катушки (Q auto, круглый провод)'},
    {name: 'conduction-angle', group: 'methods', unit: '°', en: 'Conduction angle',
     ru: 'Угол проводимости (полный)'},
    {name: 'network', group: 'methods', choices: ['', 'pi', 'pi-l'],
     choiceWords: {pi: {en: 'Pi', ru: 'П'}, 'pi-l': {en: 'Pi-L', ru: 'П-L'}},
     en: 'Network', ru: 'Схема контура'},
    {name: 'r-mid', group: 'methods', unit: 'Ω', en: 'Pi-L: R between the sections (or geometric)',
     ru: 'П-L: R между звеньями (или geometric)'},
    {name: 'l2-diameter', group: 'methods', unit: 'cm', en: 'Pi-L: L2 former diameter',
     ru: 'П-L: диаметр каркаса L2'},
    {name: 'l2-length', group: 'methods', unit: 'cm', en: 'Pi-L: L2 winding length',
     ru: 'П-L: длина намотки L2'},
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
    turns_round_wire: {group: 'coilFigures', en: 'Turns (round wire)', ru: 'Витков (круглый провод)'},
    turn_gap_mm: {group: 'coilFigures', en: 'Gap between turns', ru: 'Зазор между витками'},
    volts_per_turn_v: {group: 'coilFigures', en: 'RF voltage per turn', ru: 'ВЧ напряжение на виток'},
    gap_fits: {group: 'coilFigures', en: 'The gap holds it', ru: 'Зазор выдерживает'},
    cp_min_pf: {group: 'ratings', en: 'Blocking capacitor Cp, least', ru: 'Разделительный Cp, наименьший'},
    cp_current_a: {group: 'ratings', en: 'Cp current', ru: 'Ток Cp'},
    cp_rf_v: {group: 'ratings', en: 'Cp RF peak voltage', ru: 'ВЧ амплитуда на Cp'},
    cp_dc_v: {group: 'ratings', en: 'Cp DC voltage', ru: 'Постоянное на Cp'},
    anode_swing: {group: 'ratings', en: 'Anode swing', ru: 'Размах на аноде'},
    r_mid_ohm: {group: 'network', en: 'R between the sections R_mid', ru: 'R между звеньями R_mid'},
    l2_uh: {group: 'network', en: 'L2', ru: 'L2'},
    l2_current_a: {group: 'ratings', en: 'L2 current', ru: 'Ток L2'},
    l2_peak_v: {group: 'ratings', en: 'L2 peak voltage', ru: 'Амплитуда на L2'},
    l2_turns: {group: 'coilFigures', en: 'L2 turns', ru: 'Витков L2'},
    l2_wire_mm: {group: 'coilFigures', en: 'L2 least wire diameter', ru: 'Диаметр провода L2'},
    l2_wire_fits: {group: 'coilFigures', en: 'L2\'s wire fits', ru: 'Провод L2 помещается'},
  };
  // The entries and methods as the design took them, under their heads.
  for (const name of ['voltage_v', 'current_ma', 'q', 'frequency_mhz', 'load_ohm', 'diameter_cm',
                      'length_cm', 'efficiency', 'factor_k', 'q_method', 'tube_c_pf', 'coil_method',
                      'network'])
    FIGURES[name] = {group: 'taken'};
  const GROUPS = ['network', 'ratings', 'harmonics', 'coilFigures', 'taken', 'more'];
  // The band plan's columns by their csv names, after the band's name; the
  // heads are the core's.
  const BAND_PLAN = ['f_low_mhz', 'f_high_mhz', 'tune_mhz', 'l_uh', 'c1_low_pf', 'c1_high_pf',
                     'c2_low_pf', 'c2_high_pf'];
  // The fields that are true or false, shown as yes or no in the page's words.
  const YES_NO = new Set(['wire_fits', 'gap_fits', 'l2_wire_fits', 'c1_too_small']);
  // The units in Russian as pitank-calc's Russian heads write them.
  const UNITS_RU = {V: 'В', mA: 'мА', MHz: 'МГц', 'Ω': 'Ом', cm: 'см', pF: 'пФ', mm: 'мм',
                    'µH': 'мкГн'};
  const unitWord = (unit) => (language === 'ru' && UNITS_RU[unit]) || unit;
  const STORE = 'pitank.entries';

  let language = 'en';
  let core = null;
  let lastDesign = null;
  let lastArguments = null;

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
      unit.id = id + '-unit';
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
    $('table-heading').textContent = w.table;
    $('table-open-label').textContent = w.tableOpen;
    $('table-new').textContent = w.tableNew;
    for (const entry of ENTRIES) {
      $('entry-' + entry.name + '-label').textContent = entry[language];
      const select = $('entry-' + entry.name);
      $('entry-' + entry.name + '-unit').textContent = unitWord(entry.unit || '');
      if (!entry.choices) continue;
      select.options[0].textContent = w.default;
      for (const option of select.options)
        if (entry.choiceWords && entry.choiceWords[option.value])
          option.textContent = entry.choiceWords[option.value][language];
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
    cell.textContent = YES_NO.has(field.name) && field.value !== ''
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
  // the line, C2 to earth, for a Pi-L L2 in the line after it, and the load
  // on the right, each part's value at its place as the text table shows it.
  function schematic(fields) {
    const text = (name) => (fields.find((f) => f.name === name) || {text: ''}).text;
    const piL = text('network') === 'pi-l';
    const end = piL ? 520 : 400;
    const [ohm, pf, uh] = ['Ω', 'pF', 'µH'].map(unitWord);
    const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    svg.setAttribute('viewBox', `0 0 ${end + 20} 170`);
    svg.setAttribute('class', piL ? 'schematic pi-l' : 'schematic');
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
    // A coil: four turns in the line from x.
    const coil = (x, label, value) => {
      add('rect', {x, y: 30, width: 80, height: 20, class: 'paper'});
      add('path', {class: 'wire', d: `M${x},40 a10,10 0 0 1 20,0 a10,10 0 0 1 20,0 ` +
                                     'a10,10 0 0 1 20,0 a10,10 0 0 1 20,0'});
      add('text', {x, y: 20, class: 'part'}, label);
      add('text', {x: x + 8 + 6 * label.length, y: 20}, value);
    };
    wire(`20,40 ${end},40`);
    add('text', {x: 20, y: 26, class: 'part'}, 'R_a');
    add('text', {x: 50, y: 26}, `${text('anode_load_ohm')} ${ohm}`);
    capacitor(110, 40, 'C1', `${text('c1_pf')} ${pf}`);
    const inductor = piL ? 'L1' : 'L';
    coil(180, inductor, `${text('l_uh')} ${uh}`);
    capacitor(310, 40, 'C2', `${text('c2_pf')} ${pf}`);
    const parts = [`R_a ${text('anode_load_ohm')} ${ohm}`, `C1 ${text('c1_pf')} ${pf}`,
                   `${inductor} ${text('l_uh')} ${uh}`, `C2 ${text('c2_pf')} ${pf}`];
    if (piL) {
      coil(370, 'L2', `${text('l2_uh')} ${uh}`);
      parts.push(`L2 ${text('l2_uh')} ${uh}`);
    }
    add('text', {x: end - 60, y: piL ? 66 : 26, class: 'part'}, 'R_L');
    add('text', {x: end - 28, y: piL ? 66 : 26}, `${text('load_ohm')} ${ohm}`);
    parts.push(`R_L ${text('load_ohm')} ${ohm}`);
    svg.setAttribute('aria-label', parts.join(', '));
    return svg;
  }

  // An empty table of bands, with its id and caption.
  function bandsTable(id, captionText) {
    const table = document.createElement('table');
    table.className = 'figures bands';
    table.id = id;
    const caption = document.createElement('caption');
    caption.textContent = captionText;
    table.append(caption);
    return table;
  }

  // Several designs (a list of frequencies, the bands): one row each, the
  // cells marked with data-band-field.
  function bandTable(answer) {
    const table = bandsTable('band-table', words().everyDesign);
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

  // A number as an axis or a caption shows it: four significant digits at
  // most, no trailing zeros.
  const short = (x) => String(Number(x.toPrecision(4)));

  function svgAdd(parent, tag, attributes, content) {
    const element = document.createElementNS('http://www.w3.org/2000/svg', tag);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    if (content !== undefined) element.textContent = content;
    parent.append(element);
    return element;
  }

  // The ticks of a logarithmic axis from low to high: 1, 2 and 5 in each decade.
  function logTicks(low, high) {
    const ticks = [];
    for (let decade = Math.floor(Math.log10(low)); decade <= Math.ceil(Math.log10(high)); ++decade)
      for (const m of [1, 2, 5]) {
        const at = m * 10 ** decade;
        if (at >= low && at <= high) ticks.push({at, text: short(at)});
      }
    return ticks;
  }

  // The ticks of a linear axis every step from low to high.
  function linearTicks(low, high, step) {
    const ticks = [];
    for (let at = low; at <= high + step / 2; at += step) ticks.push({at, text: short(at)});
    return ticks;
  }

  // A plot in a frame: x and y each {low, high, log, ticks, label}; series
  // of points ([x, y]) drawn as lines, with dots if asked; marks as a line
  // across the plot at an x with a dot and a label. Drawn in a box 360 wide,
  // so that its words are the page's size on a phone and it grows with the
  // page beyond that.
  function plot({id, title, summary, x, y, series, marks = []}) {
    const width = 360, height = 240, left = 46, right = 10, top = 12, bottom = 40;
    const scale = (axis, from, to) => {
      const f = axis.log ? Math.log : (v) => v;
      return (v) => from + (to - from) * (f(v) - f(axis.low)) / (f(axis.high) - f(axis.low));
    };
    const px = scale(x, left, width - right), py = scale(y, height - bottom, top);
    const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
    svg.setAttribute('class', 'plot');
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', summary);
    svg.id = id;
    svgAdd(svg, 'title', {}, title);
    svgAdd(svg, 'rect', {x: left, y: top, width: width - left - right, height: height - top - bottom,
                         class: 'frame'});
    for (const tick of x.ticks) {
      const at = px(tick.at).toFixed(1);
      svgAdd(svg, 'line', {x1: at, x2: at, y1: top, y2: height - bottom, class: 'grid'});
      svgAdd(svg, 'text', {x: at, y: height - bottom + 13, 'text-anchor': 'middle'}, tick.text);
    }
    for (const tick of y.ticks) {
      const at = py(tick.at).toFixed(1);
      svgAdd(svg, 'line', {x1: left, x2: width - right, y1: at, y2: at, class: 'grid'});
      svgAdd(svg, 'text', {x: left - 4, y: Number(at) + 4, 'text-anchor': 'end'}, tick.text);
    }
    svgAdd(svg, 'text', {x: (left + width - right) / 2, y: height - 6, 'text-anchor': 'middle'},
           x.label);
    svgAdd(svg, 'text', {x: 12, y: (top + height - bottom) / 2, 'text-anchor': 'middle',
                         transform: `rotate(-90 12 ${(top + height - bottom) / 2})`}, y.label);
    const inside = (p) => p[1] !== null && p[1] >= y.low && p[1] <= y.high;
    for (const s of series) {
      const points = s.points.filter(inside);
      svgAdd(svg, 'polyline', {class: 'curve ' + s.class,
                               points: points.map((p) => `${px(p[0]).toFixed(1)},${py(p[1]).toFixed(1)}`)
                                 .join(' ')});
      if (s.dots)
        for (const p of points)
          svgAdd(svg, 'circle', {cx: px(p[0]).toFixed(1), cy: py(p[1]).toFixed(1), r: 3,
                                 class: 'dot ' + s.class});
      if (s.name) {
        const last = points[points.length - 1];
        if (last) svgAdd(svg, 'text', {x: px(last[0]) - 4, y: py(last[1]) - 6, 'text-anchor': 'end',
                                       class: 'series-name ' + s.class}, s.name);
      }
    }
    for (const mark of marks) {
      const group = svgAdd(svg, 'g', {class: 'mark'});
      for (const [key, value] of Object.entries(mark.data)) group.dataset[key] = value;
      const at = px(mark.x).toFixed(1);
      svgAdd(group, 'line', {x1: at, x2: at, y1: top, y2: height - bottom, class: 'mark-line'});
      // A mark at the right edge has its label on its left.
      const nearEdge = Number(at) > width - right - 24;
      svgAdd(group, 'text', {x: Number(at) + (nearEdge ? -3 : 3), y: top + 11,
                             'text-anchor': nearEdge ? 'end' : 'start'}, mark.text);
      if (inside([mark.x, mark.y]))
        svgAdd(group, 'circle', {cx: at, cy: py(mark.y).toFixed(1), r: 3.5, class: 'mark-dot'});
    }
    return svg;
  }

  // A figure of a plot with its caption, which says in words what the plot
  // shows in lines.
  function plotFigure(svg, title, caption) {
    const figure = document.createElement('figure');
    figure.className = 'plot-figure';
    const text = document.createElement('figcaption');
    const head = document.createElement('strong');
    head.textContent = title;
    text.append(head);
    if (caption) text.append(document.createElement('br'), caption);
    figure.append(text, svg);
    return figure;
  }

  // The network's output against frequency from f/2 to 4 f relative to its
  // output at f, the harmonics marked, as the core's analysis gives it.
  function transferPlot(transfer) {
    const w = words();
    const f = transfer.frequency;
    const levels = transfer.points.map((p) => p[1]).filter((v) => v !== null);
    const step = Math.max(...levels) - Math.min(...levels) > 60 ? 20 : 10;
    const low = Math.floor(Math.min(...levels) / step) * step;
    const high = Math.ceil(Math.max(...levels, 0) / step) * step;
    const said = transfer.harmonics.map(([n, mhz, db]) => w.harmonic(n, short(mhz), db.toFixed(2)));
    const svg = plot({
      id: 'transfer-plot',
      title: w.transfer,
      summary: `${w.transfer}: ${short(f / 2)}–${short(4 * f)} MHz; ${said.join('; ')}`,
      x: {low: f / 2, high: 4 * f, log: true, label: w.frequencyAxis,
          ticks: [0.5, 1, 2, 3, 4].map((k) => ({at: k * f, text: short(k * f)}))},
      y: {low, high, log: false, label: w.level, ticks: linearTicks(low, high, step)},
      series: [{points: transfer.points, class: 'transfer'}],
      marks: transfer.harmonics.map(([n, mhz, db]) =>
        ({x: mhz, y: db, text: n + 'f', data: {harmonic: n, mhz, db}})),
    });
    return plotFigure(svg, w.transfer, said.join(' · '));
  }

  // C1 and C2 of the designs that were made, against their frequencies.
  function capacitorPlot(answer) {
    const w = words();
    const points = (name) => answer.designs.map((design) => {
      const fields = fieldsOf(answer, design);
      const value = (n) => Number((fields.find((f) => f.name === n) || {value: ''}).value || NaN);
      return [value('frequency_mhz'), value(name)];
    }).filter((p) => p[0] > 0 && p[1] > 0);
    const c1 = points('c1_pf'), c2 = points('c2_pf');
    if (c1.length < 2) return null;
    const all = [...c1, ...c2];
    const span = (i, pad) => [Math.min(...all.map((p) => p[i])) / pad,
                              Math.max(...all.map((p) => p[i])) * pad];
    const [fLow, fHigh] = span(0, 1.15), [cLow, cHigh] = span(1, 1.3);
    const svg = plot({
      id: 'capacitor-plot',
      title: w.capacitors,
      summary: `${w.capacitors}: ` + c1.map((p, i) =>
        `${short(p[0])} MHz C1 ${short(p[1])} pF` + (c2[i] ? `, C2 ${short(c2[i][1])} pF` : ''))
        .join('; '),
      x: {low: fLow, high: fHigh, log: true, label: w.frequencyAxis, ticks: logTicks(fLow, fHigh)},
      y: {low: cLow, high: cHigh, log: true, label: w.capacitance, ticks: logTicks(cLow, cHigh)},
      series: [{name: 'C1', points: c1, class: 'c1', dots: true},
               {name: 'C2', points: c2, class: 'c2', dots: true}],
    });
    return plotFigure(svg, w.capacitors, '');
  }

  // The band plan: each band's name, its edges, where it was designed, the
  // coil held and C1 and C2 at its edges, the cells marked with
  // data-band-field as in the table of every design.
  function bandPlanTable(answer) {
    const table = bandsTable('band-plan', words().bandPlan);
    const heads = document.createElement('tr');
    const head = (text) => {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = text;
      heads.append(th);
    };
    head(words().bandName);
    for (const name of BAND_PLAN)
      head((answer.columns.find((column) => column.name === name) || {head: name}).head);
    table.append(heads);
    for (const design of answer.designs) {
      const row = document.createElement('tr');
      const band = document.createElement('th');
      band.scope = 'row';
      band.dataset.bandField = 'band';
      band.dataset.value = design.band;
      band.textContent = design.band;
      row.append(band);
      const fields = fieldsOf(answer, design);
      for (const name of BAND_PLAN) {
        const cell = figureCell(fields.find((field) => field.name === name));
        delete cell.dataset.field;
        cell.dataset.bandField = name;
        row.append(cell);
      }
      table.append(row);
    }
    return table;
  }

  function hexBytes(hex) {
    const bytes = new Uint8Array(hex.length / 2);
    for (let i = 0; i < bytes.length; ++i) bytes[i] = parseInt(hex.substr(2 * i, 2), 16);
    return bytes;
  }

  function base64Of(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  // The last design's rows added to the file's bytes (none for a new table)
  // as pitank-calc --append adds them; the file offered back whole under its
  // name, or pitank-calc's words of why it is no table.
  function addToTable(name, bytes) {
    const at = core._malloc(Math.max(bytes.length, 1));
    core.HEAPU8.set(bytes, at);
    let answer;
    try {
      answer = JSON.parse(core.ccall('pitank_table', 'string', ['string', 'string', 'number', 'number'],
                                     [lastArguments, name, at, bytes.length]));
    } finally {
      core._free(at);
    }
    const link = $('table-download');
    const told = answer.message.trim();
    if (answer.file === null) {
      link.hidden = true;
      link.removeAttribute('href');
      $('table-message').textContent = told;
      $('table-message').className = 'refused';
      return;
    }
    link.download = name;
    link.href = 'data:application/octet-stream;base64,' + base64Of(hexBytes(answer.file));
    link.textContent = words().tableDownload(name);
    link.hidden = false;
    $('table-message').className = '';
    $('table-message').textContent = (told ? told + ' ' : '') + words().tableAdded(name);
  }

  function showDesign(answer) {
    lastDesign = answer;
    clearRefusals();
    const figures = $('figures');
    figures.replaceChildren();
    $('plots').replaceChildren();
    $('band-tables').replaceChildren();
    $('downloads').hidden = !answer.csv;
    $('download-csv').href = 'data:text/csv;charset=utf-8,' + encodeURIComponent(answer.csv || '');
    // Designs whose rows no table file takes (a Pi-L) say why instead.
    const tableless = answer.table_refusal || '';
    $('table-file').hidden = !tableless && !answer.designs.some((design) => design.row !== '');
    $('table-buttons').hidden = tableless !== '';
    $('table-message').textContent = tableless && `${words().tableless} ${tableless}`;
    $('table-message').className = tableless && 'refused';
    $('table-download').hidden = true;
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
    if (answer.transfer) $('plots').append(transferPlot(answer.transfer));
    if (answer.designs.length > 1) {
      const capacitors = capacitorPlot(answer);
      if (capacitors) $('plots').append(capacitors);
      if (answer.columns.some((column) => column.name === 'f_low_mhz'))
        $('band-tables').append(scrolled(bandPlanTable(answer)));
      $('band-tables').append(scrolled(bandTable(answer)));
    }
  }

  // The band tables scroll on their own where the page is narrower.
  function scrolled(table) {
    const scroller = document.createElement('div');
    scroller.className = 'scroller';
    scroller.append(table);
    return scroller;
  }

  // The core's designs for pitank-calc's arguments, one a line.
  function design(args) {
    lastArguments = args;
    showDesign(JSON.parse(core.ccall('pitank_design', 'string', ['string'], [args])));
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
    design(args.join('\n'));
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
      if (core) {
        // The core's words (refusals, heads) follow: the design is made again.
        core.ccall('pitank_language', null, ['string'], [language]);
        if (lastArguments !== null) design(lastArguments);
      }
    });
    $('table-new').addEventListener('click', () => addToTable('result.tbl', new Uint8Array()));
    $('table-open').addEventListener('change', async () => {
      const file = $('table-open').files[0];
      if (!file) return;
      addToTable(file.name, new Uint8Array(await file.arrayBuffer()));
      $('table-open').value = '';
    });
    $('design').addEventListener('submit', (event) => {
      event.preventDefault();
      if (core) calculate();
    });
    pitankCore().then((module) => {
      core = module;
      core.ccall('pitank_language', null, ['string'], [language]);
      document.body.dataset.core = 'ready';
      if (given) calculate();
      else $('status').textContent = words().ready;
    });
  }

  start();
})();
