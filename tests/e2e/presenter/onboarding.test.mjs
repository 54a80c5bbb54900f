// The first launch in the browser: on a clean data folder the app opens on the tutorial; a person
// pages through it, goes on to the welcome screen and gets started, which shows the landing
// screen, and the next launch goes there directly.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import {
  boxOnScreen, inSight, openBrowser, screenshotter, startApp, startStack, stopProcess, view, waitForDrawn,
} from "../support.mjs";

let stack;
let app;
let browser;
let dataDir;

before(async () => {
  stack = await startStack("pw-e2e-onboarding");
  app = await stack.startApp();
  dataDir = app.dataDir;
  browser = await openBrowser();
});

after(async () => {
  if (browser) await browser.close();
  await stopProcess(app && app.child);
  if (stack) await stack.stop();
});

async function screenOf(url) {
  return (await fetch(new URL("/api/screen", url))).json();
}

// Polls the app until `check(screen)` holds; fails with the last screen's controller.
async function waitForScreen(url, check, what) {
  let screen;
  for (let tries = 0; tries < 100; tries += 1) {
    screen = await screenOf(url);
    if (check(screen)) return screen;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.fail(`${what}: still on ${screen && screen.visibleController}`);
}

function findView(root, predicate) {
  if (predicate(root)) return root;
  for (const child of root.children || []) {
    const found = findView(child, predicate);
    if (found) return found;
  }
  return null;
}

// A person's swipe from right to left across the middle of the phone.
async function swipeForward(page) {
  const phone = await page.locator("#screen").boundingBox();
  const y = phone.y + phone.height / 2;
  await page.mouse.move(phone.x + phone.width * 0.8, y);
  await page.mouse.down();
  await page.mouse.move(phone.x + phone.width * 0.5, y, { steps: 4 });
  await page.mouse.move(phone.x + phone.width * 0.2, y, { steps: 4 });
  await page.mouse.up();
}

// The landing screen at the root of the signed-out stack, inside the side-menu drawer.
function onLanding(screen) {
  return screen.visibleController === "LandingViewController" && Boolean(screen.drawer);
}

function settings() {
  return JSON.parse(fs.readFileSync(path.join(dataDir, "UserDefaults.json"), "utf8"));
}

function scrollOffset(screen) {
  const scrollView = findView(screen.layers[0].view, (v) => v.name === "scrollView");
  return scrollView ? scrollView.scroll.contentOffset[0] : -1;
}

test("a first launch opens on the tutorial, and finishing it shows the landing screen for good", async () => {
  const { page } = browser;
  const shoot = screenshotter(page, "onboarding");
  await page.goto(app.url);
  await waitForDrawn(page, 1);

  let screen = await screenOf(app.url);
  assert.equal(screen.visibleController, "TutorialPageViewController");
  assert.equal(screen.drawer, null, "no drawer before the introduction ends");
  assert.equal(settings().OnBoarding, undefined);
  await page.locator("#phone").getByText("Start a lump sum or a SIP in a few taps").first().waitFor();
  await view(page, "skipNowButtonOutlet").waitFor();
  assert.equal(await view(page, "okButtonOutlet").count(), 0, "no OK before the last page");
  await shoot("first-page");

  await swipeForward(page);
  await waitForScreen(app.url, (s) => scrollOffset(s) === 375, "the second page");
  await page.locator("#phone").getByText("All your folios in one place").first().waitFor();
  await swipeForward(page);
  screen = await waitForScreen(app.url, (s) => scrollOffset(s) === 750, "the last page");
  assert.ok(!findView(screen.layers[0].view, (v) => v.name === "skipNowButtonOutlet"), "no Skip on the last page");
  await shoot("last-page");

  await view(page, "okButtonOutlet").click();
  await waitForScreen(app.url, (s) => s.visibleController === "WelcomeViewController", "the welcome screen");
  await shoot("welcome");

  await view(page, "getStartedButton").click();
  await waitForScreen(app.url, onLanding, "the landing screen");
  await shoot("landing");
  assert.equal(settings().OnBoarding, "OnBoardingCompleted");

  // Stored for good: a new launch on the same data folder skips the introduction.
  await stopProcess(app.child);
  app = await startApp({ config: stack.config, dataDir });
  await page.goto(app.url);
  await waitForDrawn(page, 1);
  screen = await screenOf(app.url);
  assert.ok(onLanding(screen), `the next launch opens on ${screen.visibleController}`);
  await shoot("next-launch");
});

// On a 320 × 568 phone the pages, their Skip and OK and the welcome's button stay on the phone.
test("the introduction fits a 320 × 568 phone", async () => {
  const { page } = browser;
  const small = await stack.startApp({ name: "small", screen: "320x568" });
  const shoot = screenshotter(page, "onboarding-320x568");
  const fits = async (name) => {
    const box = await boxOnScreen(page, view(page, name));
    assert.ok(box.x >= 0 && box.x + box.width <= 320.5 && box.y >= 0 && box.y + box.height <= 568.5, `${name}: ${JSON.stringify(box)}`);
  };
  await page.goto(small.url);
  await waitForDrawn(page, 1);
  await page.locator("#phone").getByText("Start a lump sum or a SIP in a few taps").first().waitFor();
  await shoot("first-page");
  // Skip and the lines lie whole on the phone, none under another (the picture's chart stays above them).
  await inSight(page, { width: 320, height: 568 }, "skipNowButtonOutlet", "firstLabelOutlet", "secondLabelOutlet", "thirdLabelOutlet");
  await swipeForward(page);
  await waitForScreen(small.url, (s) => scrollOffset(s) === 320, "the second page");
  await swipeForward(page);
  await waitForScreen(small.url, (s) => scrollOffset(s) === 640, "the last page");
  await view(page, "okButtonOutlet").waitFor();
  await fits("okButtonOutlet");
  await shoot("last-page");
  await view(page, "okButtonOutlet").click();
  await waitForScreen(small.url, (s) => s.visibleController === "WelcomeViewController", "the welcome screen");
  await fits("getStartedButton");
  await shoot("welcome");
});
