// Prints every benchmark figure beside its budget, over or under: node bench/figures.mjs RESULTS.json
// RESULTS.json is Google Benchmark's JSON output (bench/figures.sh makes it). The budgets live here, once.
import { readFileSync } from 'node:fs';

// [name pattern, what is measured, budget, its unit]. Times are processor time unless `real` says the
// benchmark times the wall (a launch); other fields are the benchmark's own counters.
const budgets = [
  [/^BM_EveryFrameCall/, 'ns_per_component', 50, 'ns'],
  [/^BM_CopyItemTemplate/, 'cpu', 20, 'us'],
  [/^BM_WriteItemJson/, 'cpu', 10, 'us'],
  [/^BM_OverwriteItemJson/, 'cpu', 20, 'us'],
  [/^BM_PreferenceStoreFrameOf40/, 'cpu', 2, 'ms'],
  [/^BM_DrawOrder/, 'cpu', 1, 'ms'],
  [/^BM_TopmostAt/, 'cpu', 1, 'ms'],
  [/^BM_PointTest/, 'cpu', 1, 'ms'],
  [/^BM_SaveAllThirtySlots/, 'cpu', 1, 'ms'],
  [/^BM_SaveAllThirtyChangedSlots/, 'cpu', 1, 'ms'],
  [/^BM_LoadAllThirtySlots/, 'cpu', 2, 'ms'],
  [/^BM_PhysicsStepThirtySlots/, 'cpu', 20, 'us'],
  [/^BM_DragOverThirtySlots/, 'cpu', 50, 'us'],
  [/^BM_SteadyFrameDraw/, 'cpu', 4, 'ms'],
  [/^BM_SteadyFrameDraw/, 'text_rasterizations_per_frame', 0, ''],
  [/^BM_LaunchToFirstFrame\/sound_device/, 'real', 300, 'ms'],
  [/^BM_LaunchToFirstFrame\/no_sound_card/, 'real', 100, 'ms'],
  [/^BM_LaunchToFirstFrame/, 'peak_MB', 50, 'MB'],
  [/^BM_StaticScreenTenSeconds/, 'cpu_percent_of_one_core', 0.5, '%'],
  [/^BM_StaticScreenTenSeconds/, 'peak_MB', 50, 'MB'],
  [/^BM_LaunchToMainWithSavedGame/, 'real', 300, 'ms'],
  [/^BM_PeakMemoryInPlay/, 'peak_MB', 50, 'MB'],
  [/^BM_MainStaticScreenTenSeconds/, 'cpu_percent_of_one_core', 0.5, '%'],
  [/^BM_MainSteadyFrameLogic/, 'cpu', 100, 'us'],
  [/^BM_MainSteadyFrameDrawn/, 'cpu', 4, 'ms'],
];

const perSecond = { ns: 1e9, us: 1e6, ms: 1e3, s: 1 };
const results = JSON.parse(readFileSync(process.argv[2], 'utf8'));
const rows = [];
for (const b of results.benchmarks.filter((r) => r.run_type !== 'aggregate' || r.aggregate_name === 'median')) {
  for (const [pattern, what, budget, unit] of budgets) {
    if (!pattern.test(b.name)) continue;
    let figure;
    if (what === 'cpu' || what === 'real') {
      const time = what === 'cpu' ? b.cpu_time : b.real_time;
      figure = (time / perSecond[b.time_unit]) * perSecond[unit];
    } else {
      figure = b[what];
    }
    if (figure === undefined) continue;
    const label = what === 'cpu' ? 'processor time' : what === 'real' ? 'wall time' : what;
    rows.push([b.name, label, `${+figure.toPrecision(3)} ${unit}`.trim(), `${budget} ${unit}`.trim(),
               figure <= budget ? 'under' : 'OVER']);
  }
}
const widths = rows.reduce((w, r) => r.map((c, i) => Math.max(w[i] ?? 0, c.length)), []);
for (const r of [['benchmark', 'figure of', 'figure', 'budget', ''], ...rows])
  console.log(r.map((c, i) => c.padEnd(widths[i] ?? 0)).join('  '));
const over = rows.filter((r) => r[4] === 'OVER').length;
console.log(`${rows.length} figures, ${over} over budget`);
