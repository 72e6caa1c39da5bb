// Drives the web build in Debian's chromium, headless, with software WebGL (SwiftShader):
// in a desktop viewport and in a phone viewport with touch, the page loads without console
// errors and shows the town as the desktop game shows it at the same moment of the same
// scripted run (the page's ?input=), which takes a quest and walks the cat; fingers on the
// on-screen stick and the jump button walk and jump at once; the canvas follows rotation;
// the full-screen button; sound starts with the first key or touch; a hidden tab pauses the
// game and its sound; Quit ends the game, saying so; the pause menu downloads the save file
// and uploads one (refusing a file that is no save); a reload keeps the saved progress.
// Usage: node test-web.mjs URL DESKTOP-GAME  (scripts/test-web serves the page, builds the
// desktop game and passes both)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test, after } from 'node:test';
import puppeteer from 'puppeteer-core';

const base = process.argv[2] ?? 'http://127.0.0.1:8765/towncat.html';
const desktopGame = process.argv[3] ?? 'build/app/towncat';
const kStartTimeout = 180000;
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'towncat-web-'));  // 0700: a data folder the game accepts

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: [
    // Only this page is loaded; a container (root, or no user namespaces) has no sandbox to give.
    '--no-sandbox',
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--no-first-run', '--disable-sync',
  ],
});
after(async () => {
  await browser.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

const viewports = {
  desktop: { width: 1280, height: 720 },
  phone: { width: 844, height: 390, isMobile: true, hasTouch: true, deviceScaleFactor: 1 },
};

// A page of its own browser profile (its own storage), collecting the console's errors.
async function openPage(viewport) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.errors = [];
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(e.message));
  return page;
}

async function load(page, query = '') {
  const started = Date.now();
  await page.goto(base + query);
  await page.waitForFunction(() => window.towncat?.report().frames > 0,
    { timeout: kStartTimeout, polling: 200 });
  return Date.now() - started;
}

const report = (page) => page.evaluate(() => window.towncat.report());
const gameTimeReached = (page, seconds) => page.waitForFunction((s) => window.towncat.report().gameTime >= s,
  { timeout: kStartTimeout, polling: 250 }, seconds);
const distance = (a, b) => Math.hypot(a[0] - b[0], a[2] - b[2]);

// Runs the desktop game headless, as the page ran: its report, and its last frame as a PNG.
function desktopRun(name, args) {
  const folder = path.join(scratch, name);
  fs.mkdirSync(folder, { mode: 0o700 });
  const report = path.join(folder, 'report.json');
  execFileSync(desktopGame, ['--headless', '--data-dir', path.join(folder, 'data'), '--report', report, ...args],
    { stdio: ['ignore', 'ignore', 'inherit'] });
  return { folder, report: JSON.parse(fs.readFileSync(report, 'utf8')) };
}

// Decodes a PNG in the page: its pixels averaged over a coarse grid (RGBA), or the count of
// its distinct colours (coarsely: a blank or one-colour canvas has one).
function inPicture(page, png, what) {
  return page.evaluate(async (data, what) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    if (what === 'grid') {
      // Halved steps down to 32x18: each cell the mean of its pixels, not a sample.
      let from = image, w = image.width, h = image.height;
      while (w > 64) {
        w = Math.max(32, w >> 1);
        h = Math.max(18, h >> 1);
        const smaller = new OffscreenCanvas(w, h);
        smaller.getContext('2d').drawImage(from, 0, 0, w, h);
        from = smaller;
      }
      const grid = new OffscreenCanvas(32, 18);
      grid.getContext('2d').drawImage(from, 0, 0, 32, 18);
      return Array.from(grid.getContext('2d').getImageData(0, 0, 32, 18).data);
    }
    const canvas = new OffscreenCanvas(image.width, image.height);
    const g = canvas.getContext('2d');
    g.drawImage(image, 0, 0);
    const pixels = g.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 97) seen.add((pixels[i] >> 4) << 8 | (pixels[i + 1] >> 4) << 4 | (pixels[i + 2] >> 4));
    return seen.size;
  }, png, what);
}

// How far two pictures are apart, loosely: the mean difference of their grids' colours (0-255).
async function pictureDistance(page, a, b) {
  const [ga, gb] = [await inPicture(page, a, 'grid'), await inPicture(page, b, 'grid')];
  let sum = 0, n = 0;
  for (let i = 0; i < ga.length; ++i) {
    if (i % 4 === 3) continue;
    sum += Math.abs(ga[i] - gb[i]);
    ++n;
  }
  return sum / n;
}

const kScript = ['0.5 key tap Return  # take the quest on offer', '1 key down W', '4 key up W'].join('\n');
const kShotAt = 5;  // game seconds: the cat has stood still for one

for (const [name, viewport] of Object.entries(viewports)) {
  test(`${name}: the page shows the town as the desktop game does, a scripted run takes a quest and walks, a reload keeps it`, async () => {
    fs.writeFileSync(path.join(scratch, `script-${name}.txt`), kScript);
    const desktop = desktopRun(`frame-${name}`, ['--seed', '7', '--seconds', String(kShotAt), '--input',
      path.join(scratch, `script-${name}.txt`), '--size', `${viewport.width}x${viewport.height}`,
      '--screenshot', path.join(scratch, `frame-${name}.png`)]);
    const page = await openPage(viewport);
    const ms = await load(page, '?seed=7&input=' + encodeURIComponent(kScript));
    const first = await report(page);
    await gameTimeReached(page, kShotAt);
    const png = await page.screenshot({ encoding: 'base64' });
    if (process.env.TOWNCAT_WEB_SHOTS) fs.writeFileSync(`${process.env.TOWNCAT_WEB_SHOTS}/${name}.png`, png, 'base64');
    const after5 = await report(page);
    assert.ok(await inPicture(page, png, 'colours') > 20, 'the screenshot shows a picture, not one colour');
    // The same view, interface and light; a passer-by or a car may have moved on (a wrong
    // scene or a blank canvas is 40-50 away).
    const apart = await pictureDistance(page, png, fs.readFileSync(path.join(scratch, `frame-${name}.png`)).toString('base64'));
    console.log(`# ${name}: the page's frame is ${apart.toFixed(1)} from the desktop game's`);
    assert.ok(apart < 10, `the page's frame is like the desktop game's at ${kShotAt} s (${apart.toFixed(1)} apart)`);
    assert.ok(after5.quest?.setUp, `the quest was taken: ${JSON.stringify(after5.quest)}`);
    assert.ok(distance(first.player.position, after5.player.position) > 1, 'the cat walked');
    assert.ok(distance(desktop.report.player.position, after5.player.position) < 0.5,
      `the cat stands where the desktop game's does: ${after5.player.position} / ${desktop.report.player.position}`);
    const fps = (after5.frames - first.frames) / Math.max(after5.gameTime - first.gameTime, 1e-3);
    console.log(`# ${name}: first frame after ${ms} ms, ${fps.toFixed(1)} frames a game second`);

    await page.evaluate(() => window.towncat.stored());
    const saved = (await report(page)).record;
    await load(page);
    const reloaded = (await report(page)).record;
    assert.deepEqual(reloaded, saved, 'the progress saved before the reload is there after it');
    assert.deepEqual(page.errors, [], 'no errors on the console');
    await page.browserContext().close();
  });
}

// The centre of an on-screen control, in page pixels (the report's are drawing-area pixels, y up).
function centreOf(control, hud, viewport) {
  const { min, max } = hud.controls[control];
  const scale = [viewport.width / hud.screen[0], viewport.height / hud.screen[1]];
  return { x: (min[0] + max[0]) / 2 * scale[0], y: viewport.height - (min[1] + max[1]) / 2 * scale[1] };
}

test('phone: a finger on the on-screen stick walks the cat', async () => {
  const page = await openPage(viewports.phone);
  await load(page, '?seed=7');
  await gameTimeReached(page, 1);
  const { player, hud } = await report(page);
  const before = player.position;
  assert.ok(hud.controls.Joystick, `the stick is shown: ${JSON.stringify(hud.controls)}`);
  const stick = centreOf('Joystick', hud, viewports.phone);
  await page.touchscreen.touchStart(stick.x, stick.y);
  for (let i = 1; i <= 5; ++i) await page.touchscreen.touchMove(stick.x, stick.y - i * 12);
  const t = (await report(page)).gameTime;
  await gameTimeReached(page, t + 2);
  await page.touchscreen.touchEnd();
  const moved = distance(before, (await report(page)).player.position);
  assert.ok(moved > 1, `the cat walked ${moved.toFixed(2)} while the stick was held`);
  assert.deepEqual(page.errors, [], 'no errors on the console');
  await page.browserContext().close();
});

test('phone: one finger on the stick and another on jump: the cat walks and jumps at once', async () => {
  const page = await openPage(viewports.phone);
  await load(page, '?seed=7');
  await gameTimeReached(page, 1);
  const { player, hud } = await report(page);
  const stick = centreOf('Joystick', hud, viewports.phone);
  const jump = centreOf('Jump', hud, viewports.phone);
  const walking = await page.touchscreen.touchStart(stick.x, stick.y);
  for (let i = 1; i <= 5; ++i) await walking.move(stick.x, stick.y - i * 12);
  await gameTimeReached(page, (await report(page)).gameTime + 0.5);
  // The cat jumps as the jump button is let go, the stick still held.
  const jumping = await page.touchscreen.touchStart(jump.x, jump.y);
  await gameTimeReached(page, (await report(page)).gameTime + 0.1);
  await jumping.end();
  let highest = -Infinity;
  const t = (await report(page)).gameTime;
  for (let now = t; now < t + 1;) {
    const r = await report(page);
    highest = Math.max(highest, r.player.position[1]);
    now = r.gameTime;
  }
  const walked = distance(player.position, (await report(page)).player.position);
  await walking.end();
  assert.ok(highest - player.position[1] > 0.3, `the cat jumped ${(highest - player.position[1]).toFixed(2)} high`);
  assert.ok(walked > 1, `the cat walked ${walked.toFixed(2)} with both fingers down`);
  assert.deepEqual(page.errors, [], 'no errors on the console');
  await page.browserContext().close();
});

test('phone: the canvas and the controls follow the screen when it turns', async () => {
  const page = await openPage(viewports.phone);
  await load(page, '?seed=7');
  const portrait = { ...viewports.phone, width: viewports.phone.height, height: viewports.phone.width };
  for (const viewport of [portrait, viewports.phone]) {
    await page.setViewport(viewport);
    await page.waitForFunction((w, h) => {
      const screen = window.towncat.report().hud?.screen;
      return screen && screen[0] === w && screen[1] === h;
    }, { timeout: 20000, polling: 100 }, viewport.width, viewport.height);
    const { hud } = await report(page);
    const canvas = await page.$eval('#canvas', (c) => [c.width, c.height, c.getBoundingClientRect().width, c.getBoundingClientRect().height]);
    assert.deepEqual(canvas, [viewport.width, viewport.height, viewport.width, viewport.height], 'the canvas fills the page');
    for (const [control, { min, max }] of Object.entries(hud.controls)) {
      assert.ok(min[0] >= -0.5 && min[1] >= -0.5 && max[0] <= viewport.width + 0.5 && max[1] <= viewport.height + 0.5,
        `${control} lies on the ${viewport.width}x${viewport.height} screen: ${min} ${max}`);
    }
  }
  assert.deepEqual(page.errors, [], 'no errors on the console');
  await page.browserContext().close();
});

test('desktop: the full-screen button fills the screen and leaves it', async () => {
  const page = await openPage(viewports.desktop);
  await load(page, '?seed=7');
  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement === document.documentElement &&
    document.getElementById('fullscreen').ariaLabel === 'Leave full screen', { timeout: 5000 });
  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement === null &&
    document.getElementById('fullscreen').ariaLabel === 'Full screen', { timeout: 5000 });
  assert.deepEqual(page.errors, [], 'no errors on the console');
  await page.browserContext().close();
});

// Asked of the page without counting as the player's gesture (puppeteer's own evaluate does).
async function quietly(page, expression) {
  const session = page.cdp ??= await page.createCDPSession();
  const { result } = await session.send('Runtime.evaluate', { expression, returnByValue: true });
  return result.value;
}

for (const [name, viewport] of Object.entries(viewports)) {
  test(`${name}: the sound starts with the first ${viewport.hasTouch ? 'touch' : 'key'}, not before`, async () => {
    const page = await openPage(viewport);
    await page.goto(base + '?seed=7');
    const started = Date.now();
    while (!(await quietly(page, 'window.towncat?.report().gameTime >= 1'))) {
      assert.ok(Date.now() - started < kStartTimeout, 'the game started');
      await new Promise((r) => setTimeout(r, 200));
    }
    assert.equal(await quietly(page, 'window.towncat.sound()'), 'suspended', 'no sound before the player did anything');
    if (viewport.hasTouch) await page.touchscreen.tap(viewport.width / 2, viewport.height / 3);
    else await page.keyboard.press('KeyW');
    await page.waitForFunction(() => window.towncat.sound() === 'running', { timeout: 5000, polling: 100 });
    assert.deepEqual(page.errors, [], 'no errors on the console');
    await page.browserContext().close();
  });
}

test('desktop: a hidden tab saves, and pauses the game and its sound until the player resumes', async () => {
  const page = await openPage(viewports.desktop);
  await load(page, '?seed=7');
  await page.keyboard.press('KeyW');  // the player's first key: the sound is on
  await page.waitForFunction(() => window.towncat.sound() === 'running', { timeout: 5000, polling: 100 });
  const savedBytes = () => page.evaluate(() => FS.stat('/data/Data.ws').size);
  assert.equal(await savedBytes(), 0, 'a new game, not saved yet');
  const other = await page.browserContext().newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.hidden, { timeout: 5000 });
  assert.equal(await page.evaluate(() => window.towncat.sound()), 'suspended', 'silent while hidden');
  assert.ok(await savedBytes() > 0, 'saved as the page was hidden: it may be closed unseen');
  await new Promise((r) => setTimeout(r, 1000));
  await page.bringToFront();
  await page.waitForFunction(() => !document.hidden, { timeout: 5000 });
  const back = (await report(page)).gameTime;
  await new Promise((r) => setTimeout(r, 1500));
  assert.equal((await report(page)).gameTime, back, 'the pause menu holds the game when the player comes back');
  assert.equal(await page.evaluate(() => window.towncat.sound()), 'suspended', 'and the sound');
  await page.keyboard.press('Escape');  // Resume
  await gameTimeReached(page, back + 1);
  await page.waitForFunction(() => window.towncat.sound() === 'running', { timeout: 5000, polling: 100 });
  assert.deepEqual(page.errors, [], 'no errors on the console');
  await page.browserContext().close();
});

test('desktop: Quit in the pause menu ends the game, saying so, with the progress saved', async () => {
  const page = await openPage(viewports.desktop);
  await load(page, '?seed=7&input=' + encodeURIComponent('0.5 key tap Return'));
  await page.waitForFunction(() => window.towncat.report().quest?.setUp, { timeout: 20000, polling: 100 });
  await page.keyboard.press('Escape');
  await page.keyboard.press('ArrowUp');  // round to Quit
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.getElementById('status').hidden, { timeout: 10000 });
  assert.equal(await page.$eval('#status-text', (t) => t.textContent),
    'Town Cat has ended. Your progress is saved. Reload the page to play again.');
  const ended = await report(page);
  await page.evaluate(() => window.towncat.stored());
  await load(page);
  assert.deepEqual((await report(page)).record, ended.record, 'the record saved at the end is there after a reload');
  assert.deepEqual(page.errors, [], 'no errors on the console');
  await page.browserContext().close();
});

// The pause menu's settings page, by keys: Escape, down to "Settings", then down to the row.
async function settingsRow(page, row) {
  await page.keyboard.press('Escape');
  for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  for (let i = 0; i < row; ++i) await page.keyboard.press('ArrowDown');
}
const kDownloadRow = 5, kUploadRow = 6;

test('desktop: the save file downloads from the pause menu, and a save file uploads there', async () => {
  // A desktop game past the first quest's set-up, with money of its own.
  const desktop = desktopRun('carried', ['--seed', '3', '--seconds', '2', '--input',
    (fs.writeFileSync(path.join(scratch, 'carried.txt'), '0.5 key tap Return\n'), path.join(scratch, 'carried.txt'))]);
  const desktopSave = path.join(desktop.folder, 'data', 'Data.ws');
  assert.ok(desktop.report.record && fs.statSync(desktopSave).size > 0, 'the desktop game saved');

  const page = await openPage(viewports.desktop);
  await load(page, '?seed=7');
  await gameTimeReached(page, 1);
  const downloads = path.join(scratch, 'downloads');
  await (await page.createCDPSession()).send('Browser.setDownloadBehavior',
    { behavior: 'allow', downloadPath: downloads, browserContextId: page.browserContext().id });
  await settingsRow(page, kDownloadRow);
  await page.keyboard.press('Enter');
  const downloaded = path.join(downloads, 'Data.ws');
  for (const started = Date.now(); !fs.existsSync(downloaded);) {
    assert.ok(Date.now() - started < 10000, 'the browser downloaded Data.ws');
    await new Promise((r) => setTimeout(r, 100));
  }
  await new Promise((r) => setTimeout(r, 300));  // written whole
  const inBrowser = await page.evaluate(() => Array.from(FS.readFile('/data/Data.ws')));
  assert.deepEqual(Array.from(fs.readFileSync(downloaded)), inBrowser, 'the download is the save file in the browser');

  // Not a save: refused, saying so, and nothing changes.
  const notes = path.join(scratch, 'notes.txt');
  fs.writeFileSync(notes, 'shopping: milk, fish\n');
  const before = (await report(page)).record;
  await page.keyboard.press('ArrowDown');
  const [refusedChooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }), page.keyboard.press('Enter')]);
  await refusedChooser.accept([notes]);
  await page.waitForFunction(() => !document.getElementById('notice').hidden, { timeout: 10000 });
  const refusal = await page.$eval('#notice', (n) => n.textContent);
  assert.match(refusal, /'notes\.txt' is not a Town Cat save file \(.+\)\. Nothing was changed\./);
  assert.deepEqual((await report(page)).record, before, 'the progress is as it was');
  assert.deepEqual(await page.evaluate(() => FS.readdir('/data').filter((f) => f.startsWith('Data.ws.'))), [],
    'nothing was kept aside');
  assert.deepEqual(await page.evaluate(() => Array.from(FS.readFile('/data/Data.ws'))), inBrowser);

  // The desktop game's save: the page plays on from it, and keeps it over a reload.
  const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }), page.keyboard.press('Enter')]);
  await chooser.accept([desktopSave]);
  await page.waitForFunction(() => /Playing on/.test(document.getElementById('notice').textContent), { timeout: 20000 });
  assert.equal(await page.$eval('#notice', (n) => n.textContent), "Playing on from 'Data.ws'.");
  const playing = (await report(page)).gameTime;
  await gameTimeReached(page, playing + 1);  // the menu closed
  assert.deepEqual((await report(page)).record, desktop.report.record, 'the record is the desktop game\'s');
  await page.evaluate(() => window.towncat.stored());
  await load(page);
  assert.deepEqual((await report(page)).record, desktop.report.record, 'and stays over a reload');
  assert.deepEqual(page.errors, [], 'no errors on the console');
  await page.browserContext().close();
});
