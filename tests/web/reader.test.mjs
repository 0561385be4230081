// Screen reader mode in detail: what the log holds (room names as headings, no prompts, every
// screen's words), what the field is named after (what the game asks), the field emptied once
// a question has its answer, and Up and Down walking the lines sent.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { gameWaits, openGame, sharedBrowser, toTextPrompt, typeLine, waitForLog } from './harness.mjs';

const web = sharedBrowser();

// The accessibility tree as a flat list of { role, name, level }.
async function accessible(page) {
  const nodes = [];
  const walk = (n) => {
    nodes.push(n);
    (n.children || []).forEach(walk);
  };
  walk(await page.accessibility.snapshot({ interestingOnly: false }));
  return nodes;
}
const fieldName = async (page) => (await accessible(page)).find((n) => n.role === 'textbox')?.name;
const field = (page) => page.$eval('#command', (c) => c.value);
const logText = (page) => page.$eval('#log', (l) => l.innerText);

test('text mode: headings, prompts as the field\'s name, questions, and the lines sent', async () => {
  const { page, errors } = await openGame(web.browser, web.server.url, '?T&Y&seed=4&sr');
  await gameWaits(page);
  await page.keyboard.press('Enter');  // the title
  await gameWaits(page);
  assert.equal(await fieldName(page), 'Press Enter', 'the introduction asks for Enter');
  await page.keyboard.press('Enter');
  await gameWaits(page);
  assert.equal(await fieldName(page), 'Command');
  const heading = (await accessible(page)).find((n) => n.role === 'heading');
  assert.deepEqual([heading?.name, heading?.level], ['YOUR OFFICE', 2]);

  for (const [line, reply] of [['look', /Your office\. A desk/], ['i', /carrying: Nothing/]]) {
    await typeLine(page, line);
    await waitForLog(page, reply);
    await gameWaits(page);
  }
  // Up and Down walk the lines sent, back to the line being typed.
  await page.keyboard.type('w');
  const walked = [];
  for (const key of ['ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowDown', 'ArrowDown']) {
    await page.keyboard.press(key);
    walked.push(await field(page));
  }
  assert.deepEqual(walked, ['i', 'look', 'look', 'i', 'w']);
  await page.keyboard.press('Enter');
  await waitForLog(page, /ASYLUM ENTRANCE/);
  await gameWaits(page);

  // A question names the field, and its answer does not stay there for the next command.
  await typeLine(page, 'quit');
  await page.waitForFunction(() => /quit\? \(Y\/N\)$/.test(document.querySelector('label[for=command]').textContent));
  assert.equal(await fieldName(page), 'Do you really want to quit? (Y/N)');
  await page.keyboard.type('n');
  await page.keyboard.press('Enter');
  await gameWaits(page);
  assert.equal(await field(page), '');
  assert.equal(await fieldName(page), 'Command');
  await typeLine(page, 'i');
  await page.waitForFunction(() => window.quorvex.lines.filter((l) => /carrying: Nothing/.test(l)).length === 2);

  const text = await logText(page);
  for (const prompt of [/Your Command/, /\[ENTER\]/, /\(Y\/N\)/, /\*\*\*/])
    assert.doesNotMatch(text, prompt, 'a prompt or a title\'s stars in the log');
  assert.deepEqual(errors, []);
  await page.close();
});

test('graphic mode: every screen\'s words in the log, and a question answered with one key', async () => {
  const { page, errors } = await openGame(web.browser, web.server.url, '?seed=1&sr');
  await waitForLog(page, /^The asylum at night\. Press a key\.$/m);
  await gameWaits(page);
  await page.keyboard.press('Enter');
  await waitForLog(page, /^Quorvex: The Frenzy Ring\. Press a key\.$/m);
  await gameWaits(page);
  await page.keyboard.press('Enter');
  await waitForLog(page, /October, 1999/);
  await gameWaits(page);
  await page.keyboard.press('Enter');  // the introduction's last page
  await waitForLog(page, /Your office\. A desk/);
  await gameWaits(page);

  await typeLine(page, 'quit');
  await page.waitForFunction(() => /quit\? \(Y\/N\)$/.test(document.querySelector('label[for=command]').textContent));
  assert.equal(await fieldName(page), 'Do you really want to quit? (Y/N)');
  await page.keyboard.type('n');
  await page.waitForFunction(() => document.querySelector('label[for=command]').textContent === 'Command');
  assert.equal(await field(page), '', 'the answer stays in the field');
  await gameWaits(page);
  await typeLine(page, 'i');
  await waitForLog(page, /carrying: Nothing/);
  assert.doesNotMatch(await logText(page), /\(Y\/N\)/, 'the question is in the log as well as the field\'s name');
  assert.deepEqual(errors, []);
  await page.close();
});
