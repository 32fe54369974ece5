// The SVG plots of generated variants, native against the web build
// (plot_digests built both ways): every plot the same bytes, or apart only
// by one unit of the third decimal in some coordinates, which is what a
// float one unit apart in its last place (a library function's rounding,
// docs/web.md) does to a curve's point. Anything else is a difference.
//   node web/tests/plot_compare.cjs NATIVE_TOOL NODE_TOOL COUNT
"use strict";

const { execFileSync } = require("child_process");

const [nativeTool, nodeTool, countArgument] = process.argv.slice(2);
if (!nativeTool || !nodeTool || !countArgument) {
  console.error("usage: node web/tests/plot_compare.cjs NATIVE_TOOL NODE_TOOL COUNT");
  process.exit(2);
}
const seed = "20261224";
const run = (web, args) => execFileSync(web ? "node" : nativeTool, web ? [nodeTool, ...args] : args,
  { encoding: "utf8", maxBuffer: 1 << 28 });

// The texts alike but for numbers; the largest distance of two numbers.
function numbersApart(a, b) {
  const split = (text) => text.split(/(-?[0-9]+(?:\.[0-9]+)?)/);
  const pa = split(a);
  const pb = split(b);
  if (pa.length !== pb.length) return Infinity;
  let apart = 0;
  for (let i = 0; i < pa.length; ++i) {
    if (i % 2 === 0) {
      if (pa[i] !== pb[i]) return Infinity;
    } else if (pa[i] !== pb[i]) {
      apart = Math.max(apart, Math.abs(Number(pa[i]) - Number(pb[i])));
    }
  }
  return apart;
}

let failed = false;
for (const program of ["refl", "rect"]) {
  const native = run(false, [program, countArgument, seed]).split("\n");
  const web = run(true, [program, countArgument, seed]).split("\n");
  const near = [];
  const far = [];
  if (native.length !== web.length) far.push(`${native.length} lines natively, ${web.length} in the web build`);
  for (let i = 0; i < Math.min(native.length, web.length); ++i) {
    if (native[i] === web[i]) continue;
    const [index, kind] = native[i].split(" ");
    const apart = numbersApart(run(false, [program, index, seed, kind]), run(true, [program, index, seed, kind]));
    (apart <= 0.0011 ? near : far).push(`case ${index} ${kind}${apart < Infinity ? ` (${apart.toFixed(3)})` : ""}`);
  }
  const plots = native.filter((line) => line).length;
  console.log(`${program}: ${plots} plots, ${plots - near.length - far.length} the same bytes` +
    `, ${near.length} a coordinate 0.001 apart${near.length ? ` (${near.join(", ")})` : ""}` +
    `, ${far.length} different${far.length ? ` (${far.join(", ")})` : ""}`);
  if (far.length) failed = true;
}
process.exit(failed ? 1 : 0);
