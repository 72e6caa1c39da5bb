// Drives the web build in Debian's chromium, headless, with software WebGL (SwiftShader):
// in a desktop viewport and in a phone viewport with touch, the page loads without console
// errors and shows the town, a scripted run (the page's ?input=) takes a quest and walks the
// cat, a finger on the on-screen stick walks it, and a reload keeps the saved progress.
// Usage: node test-web.mjs URL  (scripts/test-web serves the page and passes its address)
import assert from 'node:assert/strict';
import { test, after } from 'node:test';
import puppeteer from 'puppeteer-core';

const base = process.argv[2] ?? 'http://127.0.0.1:8765/towncat.html';
const kStartTimeout = 180000;

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: [
    // Only this page is loaded; a container (root, or no user namespaces) has no sandbox to give.
    '--no-sandbox',
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--no-first-run', '--disable-sync', '--autoplay-policy=no-user-gesture-required',
  ],
});
after(() => browser.close());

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

// Distinct colours in a screenshot, counted coarsely: a blank or one-colour canvas has one.
async function colours(page) {
  const png = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const g = canvas.getContext('2d');
    g.drawImage(image, 0, 0);
    const pixels = g.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 97) seen.add((pixels[i] >> 4) << 8 | (pixels[i + 1] >> 4) << 4 | (pixels[i + 2] >> 4));
    return seen.size;
  }, png);
}

const kScript = ['0.5 key tap Return  # take the quest on offer', '1 key down W', '4 key up W'].join('\n');

for (const [name, viewport] of Object.entries(viewports)) {
  test(`${name}: the page shows the town, a scripted run takes a quest and walks, a reload keeps it`, async () => {
    const page = await openPage(viewport);
    const ms = await load(page, '?seed=7&input=' + encodeURIComponent(kScript));
    const first = await report(page);
    await gameTimeReached(page, 5);
    const shot = `/tmp/towncat-web-${name}.png`;
    await page.screenshot({ path: process.env.TOWNCAT_WEB_SHOTS ? `${process.env.TOWNCAT_WEB_SHOTS}/${name}.png` : shot });
    const after5 = await report(page);
    assert.ok(await colours(page) > 20, 'the screenshot shows a picture, not one colour');
    assert.ok(after5.quest?.setUp, `the quest was taken: ${JSON.stringify(after5.quest)}`);
    assert.ok(distance(first.player.position, after5.player.position) > 1, 'the cat walked');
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

test('phone: a finger on the on-screen stick walks the cat', async () => {
  const page = await openPage(viewports.phone);
  await load(page, '?seed=7');
  await gameTimeReached(page, 1);
  const { player, hud } = await report(page);
  const before = player.position;
  // The stick where the game laid it out: its rectangle in drawing-area pixels, y up.
  assert.ok(hud.controls.Joystick, `the stick is shown: ${JSON.stringify(hud.controls)}`);
  const { min, max } = hud.controls.Joystick;
  const { width, height } = viewports.phone;
  const scale = [width / hud.screen[0], height / hud.screen[1]];
  const stick = { x: (min[0] + max[0]) / 2 * scale[0], y: height - (min[1] + max[1]) / 2 * scale[1] };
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
