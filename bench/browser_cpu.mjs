// The CPU a browser and all its processes use, from /proc: what the browser benches measure.
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';

const hz = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

// The browser's process and all its descendants.
function processTree(root) {
  const parent = new Map();
  for (const pid of readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      parent.set(Number(pid), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch { /* gone */ }
  }
  const tree = new Set([root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, ppid] of parent) if (!tree.has(pid) && tree.has(ppid)) { tree.add(pid); grew = true; }
  }
  return [...tree];
}

// Clock ticks of CPU used so far, by kind of process (browser, renderer, gpu-process, ...).
function ticks(root) {
  const byType = {};
  for (const pid of processTree(root)) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const cmd = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      const type = (cmd.match(/--type=([a-z-]+)/) || [, 'browser'])[1];
      const utility = (cmd.match(/--utility-sub-type=([\w.]+)/) || [, ''])[1];
      // The browser's own pages (its toolbar and pop-ups) have renderers of their own.
      const part = utility ? utility.split('.').at(-1) : cmd.includes('--top-chrome-webui') ? "browser's own UI" : '';
      const key = part ? `${type} (${part})` : type;
      byType[key] = (byType[key] || 0) + Number(fields[11]) + Number(fields[12]);
    } catch { /* gone */ }
  }
  return byType;
}

// The share of a core (in %) each kind of the browser's processes uses over the next seconds.
export async function browserCpu(browser, seconds) {
  const root = browser.process().pid;
  const before = ticks(root);
  await new Promise((r) => setTimeout(r, seconds * 1000));
  const after = ticks(root);
  const share = {};
  for (const key of Object.keys(after)) share[key] = ((after[key] - (before[key] || 0)) * 100) / (hz * seconds);
  return share;
}

export function describeShare(share) {
  const total = Object.values(share).reduce((a, b) => a + b, 0);
  const parts = Object.entries(share).filter(([, v]) => v > 0).map(([k, v]) => `${k} ${v.toFixed(2)}%`);
  return `${total.toFixed(2)}% of a core in all (${parts.join(', ')})`;
}
