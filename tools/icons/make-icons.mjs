#!/usr/bin/env node
// Makes the game's icons under assets/Sprites/Icons from open icon sets in the npm registry.
//
// The icon sets are installed (pinned versions below) into a cache folder outside the repository, their
// icons.json files are read, and every icon of the table below becomes one standalone SVG file that
// SDL2_image's SVG reader (nanosvg) draws: explicit colours instead of `currentColor`, named colours
// turned into hex, `<use>` references written out in full, and no clip paths, masks, filters, CSS
// classes or style sheets. CREDITS.md beside the icons names each set, its authors and licence, and
// which file comes from which set.
//
//   node tools/icons/make-icons.mjs [--cache DIR] [--out DIR] [--check]
//
// --cache DIR  where the icon-set packages are installed (default: $XDG_CACHE_HOME or ~/.cache, then
//              cardbattle-icons)
// --out DIR    the folder the icons are written to (default: assets/Sprites/Icons of this repository)
// --check      writes nothing; exits 1 when a file in the folder differs from what the tool makes
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..', '..');

// The icon sets, pinned so that a new run makes the same files.
const SETS = {
  'game-icons': { pkg: '@iconify-json/game-icons', version: '1.2.4' },
  'fluent-emoji-flat': { pkg: '@iconify-json/fluent-emoji-flat', version: '1.2.6' },
  flag: { pkg: '@iconify-json/flag', version: '1.2.12' },
};

// How each group of icons is coloured so that it reads on the dark card frames. `fill` colours a
// single-colour silhouette (game-icons); `disc` puts the silhouette, scaled down, on a disc of that
// colour with a lighter rim. Colour-emoji and flag icons keep their own colours.
const IVORY = '#f2e6cc';
const WHITE = '#ffffff';
const GROUPS = {
  Heroes: { fill: IVORY },
  SpellCards: { fill: IVORY },
  Spells: { fill: WHITE, disc: true },
  Buffs: { fill: WHITE, disc: true },
  Chests: {},
  Ranks: {},
  Resources: {},
  Users: {},
  CardsTypes: { fill: WHITE, disc: true },
  Flags: {},
  Seasons: {},
  Lobby: { fill: IVORY },
  Flow: { fill: IVORY },
};

// Disc colours by kind of effect.
const FIRE = '#d9541e', FROST = '#2b86c9', BLOOD = '#a3213a', HEAL = '#2e9e5b', MANA = '#5b4bc4',
  STEEL = '#5f7386', RAGE = '#c23b22', DARK = '#6a2c91', GOLD = '#c98a12', DEBUFF = '#7a3b3b',
  CARD = '#4a5aa8';

// Game icon path (under Sprites/Icons, without extension) -> set, icon and colours.
const ICONS = [
  // Hero cards: one silhouette each, fitting the name and the hero's own spell.
  ['Heroes/Aldero', 'game-icons', 'visored-helm'],          // armoured knight (cuirass shield)
  ['Heroes/Dionl', 'game-icons', 'wizard-face'],            // fire mage (burning blast)
  ['Heroes/SpiritGrave', 'game-icons', 'spectre'],          // grave spirit (health steal)
  ['Heroes/Grodah', 'game-icons', 'orc-head'],              // orc brute (blade back)
  ['Heroes/Vatuoka', 'game-icons', 'monk-face'],            // healer monk (health restore)
  ['Heroes/Omurus', 'game-icons', 'warlock-hood'],          // warlock (mana steal)
  ['Heroes/Grotaon', 'game-icons', 'tree-face'],            // tree spirit (life aura)
  ['Heroes/Avesy', 'game-icons', 'harpy'],                  // bird woman (mana leak)
  ['Heroes/Auloka', 'game-icons', 'hooded-assassin'],       // assassin (silence)
  ['Heroes/Sihetius', 'game-icons', 'imp-laugh'],           // mad imp (madness life)
  ['Heroes/Vulunis', 'game-icons', 'werewolf'],             // werewolf (fury damage)
  ['Heroes/Letusio', 'game-icons', 'woman-elf-face'],       // elf sorceress (mana restore)
  ['Heroes/Regutis', 'game-icons', 'ice-golem'],            // ice golem (frost bite)
  ['Heroes/Tiada', 'game-icons', 'angel-outfit'],           // guardian angel (shield aura)
  ['Heroes/Daheim', 'game-icons', 'viking-head'],           // viking berserker (critical damage)

  // Spell cards.
  ['SpellCards/ElixirBottle', 'game-icons', 'magic-potion'],
  ['SpellCards/BattleCry', 'game-icons', 'shouting'],
  ['SpellCards/FogOfWar', 'game-icons', 'fog'],
  ['SpellCards/FireBall', 'game-icons', 'fireball'],

  // Spells, by their effect.
  ['Spells/Attack', 'game-icons', 'crossed-swords', { disc: STEEL }],
  ['Spells/BurningBlast', 'game-icons', 'fire-ray', { disc: FIRE }],
  ['Spells/FrostBite', 'game-icons', 'snowflake-2', { disc: FROST }],
  ['Spells/HealthSteal', 'game-icons', 'heart-drop', { disc: BLOOD }],
  ['Spells/HealthRestore', 'game-icons', 'health-increase', { disc: HEAL }],
  ['Spells/Silence', 'game-icons', 'silenced', { disc: DARK }],
  ['Spells/BladeBack', 'game-icons', 'return-arrow', { disc: STEEL }],
  ['Spells/CuirassShield', 'game-icons', 'breastplate', { disc: STEEL }],
  ['Spells/FuryDamage', 'game-icons', 'enrage', { disc: RAGE }],
  ['Spells/ManaRestore', 'game-icons', 'potion-ball', { disc: MANA }],
  ['Spells/ManaStealToDamage', 'game-icons', 'energy-breath', { disc: MANA }],
  ['Spells/MadnessLife', 'game-icons', 'psychic-waves', { disc: DARK }],
  ['Spells/LifeAura', 'game-icons', 'aura', { disc: HEAL }],
  ['Spells/ManaLeak', 'game-icons', 'chalice-drops', { disc: MANA }],
  ['Spells/ElixirRestore', 'game-icons', 'round-bottom-flask', { disc: HEAL }],
  ['Spells/DamageIncrease', 'game-icons', 'sword-brandish', { disc: RAGE }],
  ['Spells/DamageDecrease', 'game-icons', 'broken-shield', { disc: DEBUFF }],
  ['Spells/ShieldAura', 'game-icons', 'shield-reflect', { disc: FROST }],
  ['Spells/CriticalDamage', 'game-icons', 'bullseye', { disc: GOLD }],

  // Buffs and debuffs on a hero card.
  ['Buffs/TakeDamageIncrese', 'game-icons', 'cracked-shield', { disc: DEBUFF }],
  ['Buffs/TakeDamageResist', 'game-icons', 'checked-shield', { disc: STEEL }],
  ['Buffs/Burn', 'game-icons', 'flame', { disc: FIRE }],
  ['Buffs/Silence', 'game-icons', 'mute', { disc: DARK }],
  ['Buffs/BladeBack', 'game-icons', 'spiked-armor', { disc: STEEL }],
  ['Buffs/DamageIncrese', 'game-icons', 'upgrade', { disc: RAGE }],
  ['Buffs/HealingHP', 'game-icons', 'heart-plus', { disc: HEAL }],
  ['Buffs/ManaLeak', 'game-icons', 'drop', { disc: MANA }],
  ['Buffs/MadnessLife', 'game-icons', 'brain', { disc: DARK }],
  ['Buffs/DamageDecrease', 'game-icons', 'sword-break', { disc: DEBUFF }],
  ['Buffs/CriticalDamage', 'game-icons', 'targeted', { disc: GOLD }],

  // Resources (one file serves as small and large icon).
  ['Resources/Energy', 'fluent-emoji-flat', 'high-voltage'],
  ['Resources/Coins', 'fluent-emoji-flat', 'coin'],
  ['Resources/Crystals', 'fluent-emoji-flat', 'gem-stone'],

  // Chests, in the chest's colour.
  ['Chests/Silver', 'game-icons', 'locked-chest', { fill: '#cfd6df' }],
  ['Chests/Golden', 'game-icons', 'locked-chest', { fill: '#f2c14e' }],
  ['Chests/Ruby', 'game-icons', 'locked-chest', { fill: '#e2344f' }],
  ['Chests/Emerald', 'game-icons', 'locked-chest', { fill: '#34c77b' }],
  ['Chests/Sapphire', 'game-icons', 'locked-chest', { fill: '#4a86f0' }],

  // Ranks: ten rising insignia, from bronze through silver to gold.
  ['Ranks/Rank0', 'game-icons', 'private', { fill: '#c9895a' }],
  ['Ranks/Rank1', 'game-icons', 'private-first-class', { fill: '#c9895a' }],
  ['Ranks/Rank2', 'game-icons', 'corporal', { fill: '#d7dde5' }],
  ['Ranks/Rank3', 'game-icons', 'sergeant', { fill: '#d7dde5' }],
  ['Ranks/Rank4', 'game-icons', 'rank-1', { fill: '#d7dde5' }],
  ['Ranks/Rank5', 'game-icons', 'rank-2', { fill: '#f2c14e' }],
  ['Ranks/Rank6', 'game-icons', 'rank-3', { fill: '#f2c14e' }],
  ['Ranks/Rank7', 'game-icons', 'star-medal', { fill: '#f2c14e' }],
  ['Ranks/Rank8', 'game-icons', 'laurel-crown', { fill: '#ffd75e' }],
  ['Ranks/Rank9', 'game-icons', 'imperial-crown', { fill: '#ffd75e' }],

  // Player avatars; User0 is every new player's.
  ['Users/User0', 'fluent-emoji-flat', 'person-mage'],
  ['Users/User1', 'fluent-emoji-flat', 'woman-elf'],
  ['Users/User2', 'fluent-emoji-flat', 'man-vampire'],
  ['Users/User3', 'fluent-emoji-flat', 'wolf'],
  ['Users/User4', 'fluent-emoji-flat', 'ninja'],
  ['Users/User5', 'fluent-emoji-flat', 'prince'],
  ['Users/User6', 'fluent-emoji-flat', 'princess'],
  ['Users/User7', 'fluent-emoji-flat', 'ogre'],
  ['Users/User8', 'fluent-emoji-flat', 'troll'],
  ['Users/User9', 'fluent-emoji-flat', 'man-genie'],
  ['Users/User10', 'fluent-emoji-flat', 'woman-zombie'],
  ['Users/User11', 'fluent-emoji-flat', 'dragon-face'],

  // An undrawn card reward.
  ['CardsTypes/Random', 'game-icons', 'perspective-dice-six-faces-random', { disc: CARD }],
  ['CardsTypes/RandomByRarity', 'game-icons', 'card-random', { disc: CARD }],
  ['CardsTypes/RandomByPercentsDropsRarity', 'game-icons', 'rolling-dices', { disc: CARD }],

  // Language flags (fluent-emoji-flat has no country flags; the flag set's 4:3 flags are used).
  ['Flags/EN', 'flag', 'gb-4x3'],
  ['Flags/UA', 'flag', 'ua-4x3'],
  ['Flags/PL', 'flag', 'pl-4x3'],
  ['Flags/DE', 'flag', 'de-4x3'],
  ['Flags/HI', 'flag', 'in-4x3'],

  // Season points.
  ['Seasons/Token', 'fluent-emoji-flat', 'glowing-star'],

  // The lobby: the bottom bar's tabs, the top bar, the settings dialog and the buttons of its pages.
  ['Lobby/TabSeasons', 'fluent-emoji-flat', 'trophy'],
  ['Lobby/TabCards', 'fluent-emoji-flat', 'joker'],
  ['Lobby/TabBattle', 'fluent-emoji-flat', 'crossed-swords'],
  ['Lobby/TabShop', 'fluent-emoji-flat', 'shopping-cart'],
  ['Lobby/TabDailyBonus', 'fluent-emoji-flat', 'wrapped-gift'],
  ['Lobby/Battle', 'fluent-emoji-flat', 'crossed-swords'],
  ['Lobby/Settings', 'fluent-emoji-flat', 'gear'],
  ['Lobby/Vip', 'fluent-emoji-flat', 'crown'],
  ['Lobby/Plus', 'fluent-emoji-flat', 'plus'],
  ['Lobby/Music', 'game-icons', 'musical-notes'],            // the emoji's note is black on the dark bars
  ['Lobby/Sfx', 'fluent-emoji-flat', 'speaker-high-volume'],
  ['Lobby/Language', 'fluent-emoji-flat', 'globe-with-meridians'],
  ['Lobby/Level', 'fluent-emoji-flat', 'star'],
  ['Lobby/Online', 'fluent-emoji-flat', 'green-circle'],
  ['Lobby/Close', 'fluent-emoji-flat', 'cross-mark'],
  ['Lobby/Back', 'fluent-emoji-flat', 'left-arrow'],
  ['Lobby/Marker', 'fluent-emoji-flat', 'red-exclamation-mark'],
  ['Lobby/Profile', 'game-icons', 'character'],              // the emoji's bust is dark violet on the dark bars
  ['Lobby/Statistics', 'fluent-emoji-flat', 'bar-chart'],
  ['Lobby/Wheel', 'fluent-emoji-flat', 'ferris-wheel'],
  ['Lobby/Missions', 'fluent-emoji-flat', 'scroll'],
  ['Lobby/Merge', 'game-icons', 'anvil-impact'],             // no anvil among the colour emoji
  ['Lobby/Deck', 'game-icons', 'poker-hand'],                // a fan of cards; the emoji have none
  ['Lobby/Upgrade', 'fluent-emoji-flat', 'up-arrow'],
  ['Lobby/Info', 'fluent-emoji-flat', 'information'],
  ['Lobby/Tick', 'fluent-emoji-flat', 'check-mark-button'],
  ['Lobby/Target', 'fluent-emoji-flat', 'bullseye'],
  ['Lobby/Passive', 'fluent-emoji-flat', 'sparkles'],

  // The start-up and the waiting scenes: the emblem, the dialogs of a missing connection and of a failed
  // step, the search for an opponent, and the request to rate the game.
  ['Flow/Emblem', 'fluent-emoji-flat', 'dragon'],
  ['Flow/NoConnection', 'fluent-emoji-flat', 'satellite-antenna'],
  ['Flow/Warning', 'fluent-emoji-flat', 'warning'],
  ['Flow/Retry', 'fluent-emoji-flat', 'counterclockwise-arrows-button'],
  ['Flow/Hourglass', 'fluent-emoji-flat', 'hourglass-not-done'],
  ['Flow/Search', 'fluent-emoji-flat', 'magnifying-glass-tilted-left'],
  ['Flow/Swords', 'game-icons', 'crossed-swords'],
  ['Flow/Star', 'fluent-emoji-flat', 'star-struck'],
];

// ---------------------------------------------------------------------------------------------------

function parseArgs(argv) {
  const cacheHome = process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache');
  const args = { cache: path.join(cacheHome, 'cardbattle-icons'), out: path.join(repo, 'assets', 'Sprites', 'Icons'), check: false };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    if (a === '--cache') args.cache = path.resolve(argv[++i]);
    else if (a === '--out') args.out = path.resolve(argv[++i]);
    else if (a === '--check') args.check = true;
    else if (a === '--help' || a === '-h') {
      console.log('usage: node tools/icons/make-icons.mjs [--cache DIR] [--out DIR] [--check]');
      process.exit(0);
    } else throw new Error(`unknown argument '${a}'`);
  }
  return args;
}

// Installs the pinned packages into the cache folder unless they are there already.
function installSets(cache) {
  const wanted = Object.values(SETS);
  const present = (s) => {
    const f = path.join(cache, 'node_modules', s.pkg, 'package.json');
    return fs.existsSync(f) && JSON.parse(fs.readFileSync(f, 'utf8')).version === s.version;
  };
  if (wanted.every(present)) return;
  fs.mkdirSync(cache, { recursive: true });
  const specs = wanted.map((s) => `${s.pkg}@${s.version}`);
  console.log(`Installing ${specs.join(', ')} into ${cache}`);
  execFileSync('npm', ['install', '--no-save', '--no-package-lock', '--no-audit', '--no-fund', '--prefix', cache, ...specs],
    { stdio: 'inherit' });
  for (const s of wanted) if (!present(s)) throw new Error(`${s.pkg}@${s.version} did not install into ${cache}`);
}

function loadSet(cache, name) {
  const dir = path.join(cache, 'node_modules', SETS[name].pkg);
  return {
    name,
    icons: JSON.parse(fs.readFileSync(path.join(dir, 'icons.json'), 'utf8')),
    info: JSON.parse(fs.readFileSync(path.join(dir, 'info.json'), 'utf8')),
    pkg: JSON.parse(fs.readFileSync(path.join(dir, 'package.json'), 'utf8')),
  };
}

// The icon's body and size, following aliases (an alias may flip or rotate its parent).
function lookUp(set, name) {
  const data = set.icons;
  const alias = data.aliases && data.aliases[name];
  if (alias) {
    if (alias.hFlip || alias.vFlip || alias.rotate) throw new Error(`${set.name}:${name} is a flipped or rotated alias`);
    return lookUp(set, alias.parent);
  }
  const icon = data.icons[name];
  if (!icon) throw new Error(`${set.name} has no icon '${name}'`);
  return { body: icon.body, width: icon.width ?? data.width ?? 16, height: icon.height ?? data.height ?? 16 };
}

// --- A small XML tree for icon bodies (elements and attributes only; icon bodies have no text). ---

function parseXml(text) {
  const root = { tag: '#root', attrs: [], children: [] };
  const stack = [root];
  const re = /<!--[\s\S]*?-->|<\/([\w:-]+)\s*>|<([\w:-]+)((?:\s+[\w:-]+\s*=\s*(?:"[^"]*"|'[^']*'))*)\s*(\/?)>|([^<]+)/g;
  let m;
  while ((m = re.exec(text))) {
    if (m[0].startsWith('<!--')) continue;
    if (m[1]) {
      const top = stack.pop();
      if (top.tag !== m[1]) throw new Error(`</${m[1]}> closes <${top.tag}>`);
    } else if (m[2]) {
      const attrs = [];
      for (const a of m[3].matchAll(/([\w:-]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g)) attrs.push([a[1], a[2] ?? a[3]]);
      const node = { tag: m[2], attrs, children: [] };
      stack[stack.length - 1].children.push(node);
      if (!m[4]) stack.push(node);
    } else if (m[5].trim()) {
      throw new Error(`unexpected text in an icon body: '${m[5].trim().slice(0, 40)}'`);
    }
  }
  if (stack.length !== 1) throw new Error(`<${stack[stack.length - 1].tag}> is not closed`);
  return root;
}

const attr = (n, k) => n.attrs.find(([a]) => a === k)?.[1];
const setAttr = (n, k, v) => {
  const i = n.attrs.findIndex(([a]) => a === k);
  if (v === undefined) { if (i >= 0) n.attrs.splice(i, 1); } else if (i >= 0) n.attrs[i][1] = v; else n.attrs.push([k, v]);
};
const clone = (n) => ({ tag: n.tag, attrs: n.attrs.map(([k, v]) => [k, v]), children: n.children.map(clone) });
const walk = (n, f) => { f(n); n.children.forEach((c) => walk(c, f)); };

function serialize(n) {
  if (n.tag === '#root') return n.children.map(serialize).join('');
  const attrs = n.attrs.map(([k, v]) => ` ${k}="${v}"`).join('');
  return n.children.length ? `<${n.tag}${attrs}>${n.children.map(serialize).join('')}</${n.tag}>` : `<${n.tag}${attrs}/>`;
}

// Colour keywords the icon sets use, as hex (nanosvg knows only a few keywords).
const NAMED = {
  black: '#000000', white: '#ffffff', red: '#ff0000', green: '#008000', blue: '#0000ff', yellow: '#ffff00',
  gold: '#ffd700', orange: '#ffa500', navy: '#000080', silver: '#c0c0c0', gray: '#808080', grey: '#808080',
  maroon: '#800000', purple: '#800080', teal: '#008080', lime: '#00ff00', aqua: '#00ffff', fuchsia: '#ff00ff',
  olive: '#808000', brown: '#a52a2a', crimson: '#dc143c', darkgreen: '#006400', darkred: '#8b0000',
};
const COLOUR_ATTRS = ['fill', 'stroke', 'stop-color', 'color'];

// Rewrites an icon body into elements nanosvg draws: `<use>` written out, explicit colours, and an
// error for anything it would draw wrongly.
function makeDrawable(body, fill, where) {
  const root = parseXml(body);
  const byId = new Map();
  walk(root, (n) => { const id = attr(n, 'id'); if (id) byId.set(id, n); });

  const expand = (n, depth) => {
    n.children = n.children.map((c) => {
      if (c.tag !== 'use') { expand(c, depth); return c; }
      if (depth > 16) throw new Error(`${where}: <use> nests too deep`);
      const ref = (attr(c, 'href') ?? attr(c, 'xlink:href') ?? '').replace(/^#/, '');
      const target = byId.get(ref);
      if (!target) throw new Error(`${where}: <use> of unknown '#${ref}'`);
      const copy = clone(target);
      walk(copy, (x) => setAttr(x, 'id', undefined));
      const g = { tag: 'g', attrs: [], children: [copy] };
      const x = Number(attr(c, 'x') ?? 0), y = Number(attr(c, 'y') ?? 0);
      const t = [attr(c, 'transform'), x || y ? `translate(${x} ${y})` : undefined].filter(Boolean).join(' ');
      if (t) setAttr(g, 'transform', t);
      for (const [k, v] of c.attrs) if (!['href', 'xlink:href', 'x', 'y', 'width', 'height', 'transform', 'id'].includes(k)) setAttr(g, k, v);
      expand(g, depth + 1);
      return g;
    });
  };
  expand(root, 0);

  // Ids that something still points at (gradients); the others are dropped.
  const used = new Set();
  walk(root, (n) => { for (const [, v] of n.attrs) for (const m of v.matchAll(/url\(#([^)]+)\)/g)) used.add(m[1]); });
  walk(root, (n) => {
    if (['clipPath', 'mask', 'filter', 'style', 'pattern', 'text', 'image', 'symbol', 'foreignObject'].includes(n.tag))
      throw new Error(`${where}: <${n.tag}> is not drawn by nanosvg; choose another icon`);
    for (const k of ['clip-path', 'mask', 'filter', 'class', 'style'])
      if (attr(n, k) !== undefined) throw new Error(`${where}: attribute '${k}' is not drawn by nanosvg; choose another icon`);
    const id = attr(n, 'id');
    if (id && !used.has(id)) setAttr(n, 'id', undefined);
    setAttr(n, 'clip-rule', undefined);  // only for clip paths, which are not used
    for (const k of COLOUR_ATTRS) {
      let v = attr(n, k);
      if (v === undefined) continue;
      if (v === 'currentColor') {
        if (!fill) throw new Error(`${where}: uses currentColor but its group gives no fill colour`);
        v = fill;
      }
      if (NAMED[v.toLowerCase()]) v = NAMED[v.toLowerCase()];
      if (!/^(#[0-9a-fA-F]{3}|#[0-9a-fA-F]{6}|none|url\(#[^)]+\))$/.test(v)) throw new Error(`${where}: colour '${v}' in '${k}'`);
      setAttr(n, k, v);
    }
  });
  return serialize(root);
}

// Slightly lighter colour of a hex colour, for a disc's rim.
function lighter(hex, amount) {
  const n = parseInt(hex.slice(1), 16);
  const c = [(n >> 16) & 255, (n >> 8) & 255, n & 255].map((v) => Math.round(v + (255 - v) * amount));
  return '#' + c.map((v) => v.toString(16).padStart(2, '0')).join('');
}

const fmt = (v) => String(Math.round(v * 1000) / 1000);

function makeSvg(entry, sets) {
  const [file, setName, iconName, opts = {}] = entry;
  const group = GROUPS[file.split('/')[0]];
  if (!group) throw new Error(`${file}: unknown group`);
  const set = sets[setName];
  const icon = lookUp(set, iconName);
  const fill = opts.fill ?? group.fill;
  const body = makeDrawable(icon.body, fill, `${file} (${setName}:${iconName})`);
  const source = `${setName}:${iconName} from ${set.pkg.name}@${set.pkg.version}, ${set.info.license.title}, by ${set.info.author.name}`;

  let w = icon.width, h = icon.height, inner = body;
  if (group.disc) {
    // A 512 x 512 disc with a lighter rim; the silhouette sits inside at 62% of the disc.
    const disc = opts.disc;
    if (!disc) throw new Error(`${file}: its group puts icons on a disc; give the disc colour`);
    const s = (512 * 0.62) / Math.max(w, h);
    const tx = 256 - (w * s) / 2, ty = 256 - (h * s) / 2;
    inner = `<circle cx="256" cy="256" r="244" fill="${disc}" stroke="${lighter(disc, 0.45)}" stroke-width="16"/>` +
      `<g transform="translate(${fmt(tx)} ${fmt(ty)}) scale(${fmt(s)})">${body}</g>`;
    w = h = 512;
  }
  // Icons are given a natural size of 512 on their longer side; the engine draws them at the size asked.
  const scale = 512 / Math.max(w, h);
  const pw = Math.round(w * scale), ph = Math.round(h * scale);
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${pw}" height="${ph}" viewBox="0 0 ${w} ${h}">\n` +
    `<!-- ${source}. Made by tools/icons/make-icons.mjs; see CREDITS.md. -->\n${inner}\n</svg>\n`;
}

function makeCredits(sets) {
  const lines = [];
  lines.push('# Icon credits and licences', '');
  lines.push('The icons in this folder are taken from open icon sets, as packaged for the npm registry in the');
  lines.push('Iconify JSON format, and written as standalone SVG files by `tools/icons/make-icons.mjs` (see');
  lines.push('`tools/icons/README.md`). Each file names its source icon in a comment. Colours were set for the game');
  lines.push('(single-colour silhouettes filled, some placed on a coloured disc); the shapes are the authors\'.');
  lines.push('The backgrounds in `Sprites/Backgrounds` and the screen shapes in `Sprites/UI` are the game\'s own, drawn by hand.', '');
  for (const set of Object.values(sets)) {
    const files = ICONS.filter((e) => e[1] === set.name);
    lines.push(`## ${set.info.name} (\`${set.pkg.name}\` ${set.pkg.version})`, '');
    lines.push(`- Authors: ${set.info.author.name} (${set.info.author.url})`);
    if (set.name === 'game-icons')
      lines.push('  — the game-icons.net artists; the site names the artist of each icon.');
    lines.push(`- Licence: ${set.info.license.title} (SPDX \`${set.info.license.spdx}\`), ${set.info.license.url}`);
    lines.push(`- Package: ${set.pkg.homepage}`);
    lines.push(`- Files (${files.length}):`, '');
    lines.push('| File | Icon |', '| --- | --- |');
    for (const [file, , icon] of files) lines.push(`| \`Icons/${file}.svg\` | \`${icon}\` |`);
    lines.push('');
  }
  lines.push('## Licence texts', '');
  lines.push('### CC BY 3.0 (Game Icons)', '');
  lines.push('Creative Commons Attribution 3.0 Unported: https://creativecommons.org/licenses/by/3.0/ (legal code:');
  lines.push('https://creativecommons.org/licenses/by/3.0/legalcode). You may share and adapt the icons for any purpose,');
  lines.push('also commercially, provided you give appropriate credit, link to the licence and say that changes were');
  lines.push('made (here: recoloured, some placed on a disc). The set\'s own licence file:');
  lines.push(`${sets['game-icons'].info.license.url}`, '');
  for (const set of Object.values(sets).filter((s) => s.info.license.spdx === 'MIT')) {
    lines.push(`### MIT (${set.info.name})`, '');
    lines.push(`The set's licence file: ${set.info.license.url}`, '');
    lines.push('```');
    lines.push('MIT License', '', `Copyright (c) ${set.info.author.name}`, '');
    lines.push(...MIT_TEXT);
    lines.push('```', '');
  }
  return lines.join('\n');
}

const MIT_TEXT = [
  'Permission is hereby granted, free of charge, to any person obtaining a copy',
  'of this software and associated documentation files (the "Software"), to deal',
  'in the Software without restriction, including without limitation the rights',
  'to use, copy, modify, merge, publish, distribute, sublicense, and/or sell',
  'copies of the Software, and to permit persons to whom the Software is',
  'furnished to do so, subject to the following conditions:',
  '',
  'The above copyright notice and this permission notice shall be included in all',
  'copies or substantial portions of the Software.',
  '',
  'THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR',
  'IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,',
  'FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE',
  'AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER',
  'LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,',
  'OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE',
  'SOFTWARE.',
];

function main() {
  const args = parseArgs(process.argv.slice(2));
  installSets(args.cache);
  const sets = Object.fromEntries(Object.keys(SETS).map((n) => [n, loadSet(args.cache, n)]));

  const seen = new Set();
  const outputs = new Map();
  for (const entry of ICONS) {
    if (seen.has(entry[0])) throw new Error(`${entry[0]} is listed twice`);
    seen.add(entry[0]);
    outputs.set(`${entry[0]}.svg`, makeSvg(entry, sets));
  }
  outputs.set('CREDITS.md', makeCredits(sets));

  let differ = 0;
  for (const [rel, text] of outputs) {
    const file = path.join(args.out, rel);
    const old = fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : undefined;
    if (old === text) continue;
    if (args.check) { console.log(`differs: ${rel}`); ++differ; continue; }
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, text);
  }
  // Files in the folder that the table no longer names.
  const walkDir = (d) => fs.existsSync(d) ? fs.readdirSync(d, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? walkDir(path.join(d, e.name)) : [path.join(d, e.name)]) : [];
  for (const f of walkDir(args.out)) {
    const rel = path.relative(args.out, f).split(path.sep).join('/');
    if (outputs.has(rel) || !rel.endsWith('.svg')) continue;
    if (args.check) { console.log(`not in the table: ${rel}`); ++differ; } else { fs.rmSync(f); console.log(`removed ${rel}`); }
  }
  if (args.check) {
    console.log(differ ? `${differ} file(s) differ` : `all ${outputs.size} files are up to date`);
    process.exit(differ ? 1 : 0);
  }
  console.log(`Wrote ${outputs.size - 1} icons and CREDITS.md to ${args.out}`);
}

try {
  main();
} catch (e) {
  console.error(`make-icons: ${e.message}`);
  process.exit(1);
}
