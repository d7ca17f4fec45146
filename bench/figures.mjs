// Prints every benchmark figure beside its budget, over or under:
//   node bench/figures.mjs [--markdown] RESULTS.json [LABEL=RESULTS.json ...]
// RESULTS.json is Google Benchmark's JSON output (bench/figures.sh makes it); a labelled file is a run
// under other conditions (the x11 driver on Xvfb), whose figures are printed again under that label.
// The budgets live here, once. With --markdown the rows are README's tables.
import { readFileSync } from 'node:fs';

// [table, name pattern, field, what it is, budget (null: none), unit, the counter's own unit when it is
// a time]. `cpu` and `real` are processor and wall time; other fields are the benchmark's own counters.
const figures = [
  ['engine', /^BM_EveryFrameCall/, 'ns_per_component', 'every-frame call, 10,000 components, a component', 50, 'ns', 's'],
  ['engine', /^BM_CopyItemTemplate/, 'cpu', 'copying an item-sized template object', 20, 'us'],
  ['engine', /^BM_WriteItemJson/, 'cpu', 'writing an item-sized object as JSON', 10, 'us'],
  ['engine', /^BM_OverwriteItemJson/, 'cpu', 'overwriting an item-sized object from JSON', 20, 'us'],
  ['engine', /^BM_PreferenceStoreFrameOf40/, 'cpu',
   'committing 40 changed keys (item documents) at the end of a frame', 2, 'ms'],
  ['engine', /^BM_DrawOrder/, 'cpu', 'stacking order of a main screen (60 slots, 5 windows, 290 objects)', 1000, 'us'],
  ['engine', /^BM_TopmostAt/, 'cpu', 'pointer hit test on that screen', 1000, 'us'],
  ['engine', /^BM_PointTest/, 'cpu', '2D point test on that screen', 1000, 'us'],
  ['bag', /^BM_SaveAllThirtySlots/, 'cpu', 'one SaveAll (30 slots, the record, worn items), commit included, only the record changed', 1, 'ms'],
  ['bag', /^BM_SaveAllThirtyChangedSlots/, 'cpu', 'the same with every slot\'s item changed', 1, 'ms'],
  ['bag', /^BM_LoadAllThirtySlots/, 'cpu', 'one LoadAll of that save into empty slots', 2, 'ms'],
  ['bag', /^BM_KeepAGenerationOfThirtySlots/, 'cpu',
   'keeping a generation of the whole saved game (30 slots filled, the oldest of six dropped), one commit', 2, 'ms'],
  ['bag', /^BM_PhysicsStepThirtySlots/, 'cpu', 'one physics step of the 30 slots', 20, 'us'],
  ['bag', /^BM_DragOverThirtySlots/, 'cpu', 'the same while one is dragged across them (point test included)', 50, 'us'],
  ['front end', /^BM_SteadyFrameDraw/, 'cpu', 'drawing a whole frame of 60 labels and 40 pictures again, caches warm', 4, 'ms'],
  ['front end', /^BM_SteadyFrameDraw/, 'text_rasterizations_per_frame', 'text rasterizations in such a frame', 0, ''],
  ['front end', /^BM_UnchangedFrame/, 'cpu', 'a frame in which nothing changed (display list built and compared, nothing drawn)', null, 'us'],
  ['front end', /^BM_LongLabel\/wrap:1/, 'cpu', 'a label of 100,000 letters in a 400×60 rectangle, laid out and rasterized, wrapped', null, 'ms'],
  ['front end', /^BM_LongLabel\/wrap:1/, 'texture_KB', 'its texture', null, 'KB'],
  ['front end', /^BM_LongLabel\/wrap:0/, 'cpu', 'the same as one unwrapped line, centred', null, 'ms'],
  ['front end', /^BM_LongLabel\/wrap:0/, 'texture_KB', 'its texture', null, 'KB'],
  ['launch', /^BM_LaunchToFirstFrame\/sound_device/, 'real', 'launch to the first frame shown, demo scene, with a sound device (mean of 10)', 300, 'ms'],
  ['launch', /^BM_LaunchToFirstFrame\/no_sound_card/, 'real', 'the same on a machine with no sound card', 100, 'ms'],
  ['launch', /^BM_LaunchToFirstFrame\/sound_device/, 'peak_MB', 'peak memory of the demo', 50, 'MB'],
  ['launch', /^BM_FirstFrameOfStartAndMain/, 'start_first_frame_ms', 'launch to the first frame of the start screen (median of 5, in turns with the next)', 130, 'ms'],
  ['launch', /^BM_FirstFrameOfStartAndMain/, 'main_first_frame_ms', 'launch to the first frame of "Main", a new game (median of 5)', 130, 'ms'],
  ['launch', /^BM_LaunchToMainWithSavedGame/, 'real', 'a whole run of one frame of "Main" with a saved game restored (launch, frame, quit)', 300, 'ms'],
  ['launch', /^BM_StaticScreenTenSeconds/, 'cpu_percent_of_one_core', 'the demo over its first ten seconds, start included: processor time', 0.5, '%'],
  ['launch', /^BM_StaticScreenTenSeconds/, 'peak_MB', 'its peak memory', 50, 'MB'],
  ['main', /^BM_MainSteadyFrameLogic/, 'cpu', 'a steady frame of "Main" with every page shown at once, logic only, headless', 100, 'us'],
  ['main', /^BM_MainSteadyFrameDrawn\/pages:3/, 'cpu', 'the same frame drawn, software renderer, 1280×720', 4, 'ms'],
  ['main', /^BM_MainSteadyFrameDrawn\/pages:3/, 'scaled_MB', 'the scaled pictures it keeps', null, 'MB'],
  ['main', /^BM_MainSteadyFrameDrawn\/pages:1/, 'cpu', 'the same with one page, as in play', 4, 'ms'],
  ['main', /^BM_MainSteadyFrameDrawn\/pages:1/, 'scaled_MB', 'the scaled pictures it keeps', null, 'MB'],
  ['main', /^BM_MainFrameWithOpenNotices\/notices:250/, 'cpu', 'a frame of "Main" under 250 open notices, logic only', 0.25, 'ms'],
  ['main', /^BM_MainFrameWithOpenNotices\/notices:500/, 'cpu', 'the same under 500', 0.5, 'ms'],
  ['main', /^BM_MainFrameWithOpenNotices\/notices:1000/, 'cpu', 'the same under 1,000', 1, 'ms'],
  ['main', /^BM_PeakMemoryInPlay/, 'peak_MB', 'peak memory in play (every page, the settings, a notice, item and trade windows, a drag)', 50, 'MB'],
  ['main', /^BM_SettledScreenTenSeconds\/Main/, 'cpu_percent_of_one_core', 'the main screen left alone once settled: processor time, every thread', 0.5, '%'],
  ['main', /^BM_SettledScreenTenSeconds\/Main/, 'mixing_percent_of_one_core', 'of it, the music\'s mixing', null, '%'],
  ['main', /^BM_SettledScreenTenSeconds\/Main/, 'rest_after_s', 'from the launch to the first rest (three frames after the last drawn)', 2, 's'],
  ['main', /^BM_SettledScreenTenSeconds\/Main/, 'frames_before_rest', 'frames drawn until then', null, ''],
  ['main', /^BM_SettledScreenTenSeconds\/Start/, 'cpu_percent_of_one_core', 'the start screen the same way', 0.5, '%'],
  ['main', /^BM_SettledScreenTenSeconds\/Start/, 'mixing_percent_of_one_core', 'of it, the music\'s mixing', null, '%'],
  ['main', /^BM_SettledScreenTenSeconds\/Start/, 'rest_after_s', 'from the launch to its first rest', 2, 's'],
  ['main', /^BM_DragInTheBag/, 'cpu_percent_of_one_core', 'a drag in the bag at 60 frames a second: processor time, every thread', 20, '%'],
  ['main', /^BM_MusicCrossFade/, 'cpu_percent_of_one_core', 'a music cross-fade on "Main": processor time while it runs, every thread', 5, '%'],
  ['main', /^BM_MusicCrossFade/, 'mixing_percent_of_one_core', 'of it, mixing the two musics', null, '%'],
  ['main', /^BM_MusicCrossFade/, 'without_fade_percent_of_one_core', 'the same frames without a fade (the settings closed instead)', null, '%'],
];

const perSecond = { ns: 1e9, us: 1e6, ms: 1e3, s: 1 };
const shown = { us: 'µs' };

function Rows(file) {
  const results = JSON.parse(readFileSync(file, 'utf8'));
  const runs = results.benchmarks.filter((r) => r.run_type !== 'aggregate' || r.aggregate_name === 'median');
  const rows = [];
  for (const [table, pattern, field, what, budget, unit, counterUnit] of figures) {
    for (const b of runs.filter((r) => pattern.test(r.name) && !r.error_occurred)) {
      let figure = counterUnit ? (b[field] / perSecond[counterUnit]) * perSecond[unit] : b[field];
      if (field === 'cpu' || field === 'real')
        figure = ((field === 'cpu' ? b.cpu_time : b.real_time) / perSecond[b.time_unit]) * perSecond[unit];
      if (figure === undefined) continue;
      const u = shown[unit] ?? unit;
      rows.push({
        table, name: b.name, what,
        figure: `${+figure.toPrecision(3)} ${u}`.trim(),
        budget: budget === null ? '' : `${budget} ${u}`.trim(),
        verdict: budget === null ? '' : figure <= budget ? 'under' : 'OVER',
      });
    }
  }
  // The balance of the wasteland: figures of play, not of speed; no budgets.
  const balance = runs.filter((r) => r.name.startsWith('Expeditions/'));
  return { rows, balance };
}

function PrintColumns(lines) {
  const widths = lines.reduce((w, r) => r.map((c, i) => Math.max(w[i] ?? 0, c.length)), []);
  for (const r of lines) console.log(r.map((c, i) => c.padEnd(widths[i] ?? 0)).join('  ').trimEnd());
}

const args = process.argv.slice(2);
const markdown = args[0] === '--markdown';
const files = (markdown ? args.slice(1) : args).map((a, i) => {
  const eq = a.indexOf('=');
  return i > 0 && eq > 0 ? [a.slice(0, eq), a.slice(eq + 1)] : ['', a];
});
let over = 0;
let count = 0;
for (const [label, file] of files) {
  const { rows, balance } = Rows(file);
  count += rows.length;
  over += rows.filter((r) => r.verdict === 'OVER').length;
  if (label) console.log(`\n${label}:`);
  if (markdown) {
    for (const table of [...new Set(rows.map((r) => r.table))]) {
      console.log(`\n${table}\n\n| what | figure | budget | |\n|---|---|---|---|`);
      for (const r of rows.filter((x) => x.table === table))
        console.log(`| ${r.what} | ${r.figure} | ${r.budget} | ${r.verdict} |`);
    }
  } else {
    PrintColumns([['benchmark', 'figure of', 'figure', 'budget', ''],
                  ...rows.map((r) => [r.name, r.what, r.figure, r.budget, r.verdict])]);
  }
  if (balance.length) {
    console.log('\nbalance of the wasteland (alive %, health lost, cartridges, loot ₽ a trip):');
    PrintColumns(balance.map((b) => [b.name, ...['alive%', 'health', 'cartridges', 'loot₽'].map(
      (k) => String(+(b[k] ?? 0).toFixed(1)))]));
  }
}
console.log(`\n${count} figures, ${over} over budget`);
