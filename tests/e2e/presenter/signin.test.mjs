// A person signs in as the demo investor in the browser, both ways, against the stand-in
// server, on a tall and a small phone: a wrong password, then the right one retyped, the OTP and
// a PIN, and the PIN with its OTP when the app opens again; login OTP and PAN, then Skip.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";
import {
  boxOnScreen, doubleClick, inSight, pastIntroduction, readFixture, screenshotter, serverLog, sourceDir, startApp, startWalk, stopProcess,
  toastFits, view, waitForDrawn, waitForView,
} from "../support.mjs";

const investor = readFixture("investor");

const walk = startWalk("pw-e2e-signin");

// A fresh install that has seen the introduction: it opens signed out, on the landing screen.
const startSignedOutApp = (name, screen) => walk.stack.startApp({ name, settings: pastIntroduction, screen });

function settings(app) {
  return JSON.parse(fs.readFileSync(path.join(app.dataDir, "UserDefaults.json"), "utf8"));
}

// How many requests of each path the server has taken since `since` entries of its log.
async function requestsSince(since) {
  const counts = {};
  for (const entry of (await serverLog(walk.stack.server)).slice(since)) counts[entry.path] = (counts[entry.path] || 0) + 1;
  return counts;
}

// A person double-clicks each button that sends: the second click lands while the first's request
// is out, and must neither send it again nor act on the screen that follows.
function sentOnce(counts) {
  for (const [route, count] of Object.entries(counts)) assert.equal(count, 1, `${route} sent ${count} times`);
}

// The screens are told apart by a view of their own: the drawer at the window's root shows
// the signed-out stack's top screen.
async function waitForGone(page, name, timeout = 15000) {
  await view(page, name).waitFor({ state: "detached", timeout });
}

// Clicks a field and types into it, key by key as a person would.
async function typeInto(page, name, text) {
  await view(page, name).locator("input").click();
  await page.waitForFunction((field) => document.activeElement?.dataset?.field
    && document.activeElement.closest(`[data-name="${field}"]`), name);
  await page.keyboard.type(text, { delay: 30 });
  await page.waitForFunction(([field, value]) => document.querySelector(`[data-name="${field}"] input`)?.value.length === value.length,
    [name, text]);
}

async function openLogin(page, app) {
  await page.goto(app.url);
  await waitForDrawn(page, 1);
  // The landing screen's way to the login screen: its "loginButton", or a control titled Login.
  const byName = view(page, "loginButton");
  const byTitle = page.locator("#phone").getByText(/^log ?in$/i).first();
  await byName.or(byTitle).first().waitFor({ state: "visible", timeout: 15000 });
  await ((await byName.isVisible()) ? byName : byTitle).click();
  await waitForView(page, "userNameTextField");
}

const boxes = ["firstPinTextField", "secondPinTextField", "thirdPinTextField", "fourthPinTextField"];

// Clicks the first PIN box and types the digits at 20 ms a key, all four boxes filled.
async function typePin(page, digits) {
  await view(page, boxes[0]).locator("input").click();
  await page.keyboard.type(digits, { delay: 20 });
  await page.waitForFunction((names) => names.every((name) => document.querySelector(`[data-name="${name}"] input`)?.value.length === 1),
    boxes);
}

for (const screen of ["375x812", "320x568"]) {
  test(`password and OTP, then a four-digit PIN, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const shoot = screenshotter(page, `signin-password-${screen}`);
    const app = await startSignedOutApp(`app-password-${screen}`, screen);
    await openLogin(page, app);

    await typeInto(page, "userNameTextField", investor.userId);
    // A wrong password first: refused, then Password tapped and the right one typed, which takes
    // the wrong one's place (typeInto waits for the field to hold as many dots as typed).
    await typeInto(page, "passwordTextField", "Wrong@12");
    await view(page, "loginButton").click();
    await toastFits(page, "Invalid user ID or password.");
    await shoot("login-refused");
    await page.locator('#phone [data-identifier="toast"]').waitFor({ state: "detached", timeout: 15000 });
    await typeInto(page, "passwordTextField", investor.password);
    await shoot("login");
    const start = (await serverLog(walk.stack.server)).length;
    await doubleClick(page, view(page, "loginButton"));
    await waitForView(page, "optTextField");
    await assert.doesNotReject(view(page, "otpTimerLabel").getByText(/Enable Resend OTP in \d+s/).waitFor());

    await typeInto(page, "optTextField", investor.otp);
    await shoot("otp");
    await doubleClick(page, view(page, "submitButton"));
    await waitForView(page, "firstPinTextField");

    // Each digit moves the editing to the next box, however briskly the digits come; a fifth,
    // typed once the last box gave the editing up, goes nowhere (the browser may still focus an
    // earlier box). The PIN checked below is the first four.
    await typePin(page, "48261");
    await shoot("pin");
    await doubleClick(page, view(page, "submitButton"));
    await waitForGone(page, "firstPinTextField");
    await page.waitForTimeout(500);
    await shoot("signed-in");
    sentOnce(await requestsSince(start));

    const stored = settings(app);
    assert.equal(stored.PinState, true);
    assert.equal(stored.AppState, "sessionActive");
    assert.equal(stored.token_type, "bearer");

    // Opened again, the app asks for the PIN, and after it for an OTP.
    await stopProcess(app.child);
    const again = await startApp({ config: walk.stack.config, dataDir: app.dataDir, screen });
    walk.stack.apps.push(again);
    await page.goto(again.url);
    await waitForDrawn(page, 1);
    await waitForView(page, "firstPinTextField", 15000);
    await shoot("pin-check");
    // The fourth digit checks it at once: the boxes go, for the OTP. A last digit pressed twice
    // checks it once.
    const checked = (await serverLog(walk.stack.server)).length;
    await view(page, boxes[0]).locator("input").click();
    await page.keyboard.type("48266", { delay: 20 });
    await waitForGone(page, "firstPinTextField", 20000);
    await waitForView(page, "optTextField", 15000);
    await page.waitForTimeout(500);
    await shoot("pin-check-otp");
    sentOnce(await requestsSince(checked));
    assert.equal(await view(page, "optTextField").locator("input").inputValue(), "", "the extra digit went nowhere");
  });

  test(`login OTP and PAN, then Skip, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const shoot = screenshotter(page, `signin-otp-${screen}`);
    const [width, height] = screen.split("x").map(Number);
    const size = { width, height };
    const app = await startSignedOutApp(`app-otp-${screen}`, screen);
    await openLogin(page, app);

    // The form in sight above the keyboard's bar stays where it is as the user ID is typed and
    // OTP is chosen: nothing scrolls to show the links under the form's next action.
    const title = await boxOnScreen(page, view(page, "titleLabel"));
    await typeInto(page, "userNameTextField", investor.userId);
    await page.waitForTimeout(300);
    assert.deepEqual(await boxOnScreen(page, view(page, "titleLabel")), title, "typing the user ID moves nothing");
    await view(page, "loginOptionButton").click();
    await assert.doesNotReject(view(page, "loginOptionButton").getByText("Login With Password").waitFor());
    await page.waitForTimeout(300);
    assert.deepEqual(await boxOnScreen(page, view(page, "titleLabel")), title, "choosing OTP moves nothing");
    await view(page, "sendOtpButton").click();
    await assert.doesNotReject(view(page, "sendOtpButton").getByText("Resend OTP").waitFor());
    // The OTP field opens once the server has sent the OTP.
    await page.waitForFunction(() => document.activeElement?.closest('[data-name="passwordTextField"]'));
    await page.keyboard.type(investor.otp, { delay: 30 });
    await page.waitForFunction((value) => document.querySelector('[data-name="passwordTextField"] input')?.value.length === value.length,
      investor.otp);
    // Resend OTP, with the field still typed: a form in sight stays where it is under its toast.
    // (Measured before the screenshot, whose fit check steps the form through its places.)
    await page.waitForTimeout(500);
    const before = await boxOnScreen(page, view(page, "userNameTextField"));
    await shoot("login-otp");
    await view(page, "sendOtpButton").click();
    await page.locator('#phone [data-identifier="toast"]').first().waitFor();
    await page.waitForTimeout(500);
    assert.deepEqual(await boxOnScreen(page, view(page, "userNameTextField")), before);
    await inSight(page, size, "userNameTextField", "passwordTextField", "loginButton");
    await shoot("login-otp-resent");
    const start = (await serverLog(walk.stack.server)).length;
    await doubleClick(page, view(page, "loginButton"));
    await waitForView(page, "investerPanTxtField");

    await typeInto(page, "investerPanTxtField", investor.pan);
    await shoot("pan");
    await doubleClick(page, view(page, "verifyBtnOutlet"));
    await waitForView(page, "firstPinTextField");
    await doubleClick(page, view(page, "skipButton"));
    await waitForGone(page, "firstPinTextField");
    await page.waitForTimeout(500);
    await shoot("signed-in");
    sentOnce(await requestsSince(start));

    const stored = settings(app);
    assert.equal(stored.PinState, undefined);
    assert.equal(stored.AppState, "sessionActive");
    assert.equal(stored.token_type, "bearer");
  });
}

// How far the picture the carousel shows on screen is from the slide file's: the mean difference of
// their colours, each drawn 75 × 42 (0: the same picture; different slides lie far apart).
async function shownSlideDistance(page, slide) {
  const expected = fs.readFileSync(path.join(sourceDir, "server", "fixtures", "carousel", slide)).toString("base64");
  return page.evaluate(async (data) => {
    const carousel = document.querySelector('#phone [data-name="collectionView"]').getBoundingClientRect();
    const shown = Array.from(document.querySelectorAll('#phone [data-name="collectionView"] [data-name="mainImageView"] img'))
      .find((img) => Math.abs(img.getBoundingClientRect().x - carousel.x) < 2);
    if (!shown || !shown.complete || !shown.naturalWidth) return Infinity;
    const file = new Image();
    file.src = `data:image/png;base64,${data}`;
    await file.decode();
    const pixels = (picture) => {
      const canvas = document.createElement("canvas");
      canvas.width = 75;
      canvas.height = 42;
      const context = canvas.getContext("2d");
      context.drawImage(picture, 0, 0, 75, 42);
      return context.getImageData(0, 0, 75, 42).data;
    };
    const [a, b] = [pixels(shown), pixels(file)];
    let sum = 0;
    for (let index = 0; index < a.length; index++) sum += Math.abs(a[index] - b[index]);
    return sum / a.length;
  }, expected);
}

// Swiped page by page, the landing carousel shows each slide's own picture, in a box that fits it.
for (const screen of ["375x812", "320x568"]) {
  test(`the landing carousel shows every slide on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const shoot = screenshotter(page, `carousel-${screen}`);
    const app = await startSignedOutApp(`app-carousel-${screen}`, screen);
    await page.goto(app.url);
    await waitForDrawn(page, 1);
    await waitForView(page, "pageContol");
    const carousel = view(page, "collectionView");
    for (const [index, slide] of ["slide-1.png", "slide-2.png", "slide-3.png"].entries()) {
      if (index > 0) {
        const box = await carousel.boundingBox();
        const y = box.y + box.height / 2;
        await page.mouse.move(box.x + box.width * 0.8, y);
        await page.mouse.down();
        await page.mouse.move(box.x + box.width * 0.2, y, { steps: 6 });
        await page.mouse.up();
        await page.waitForFunction((page) => document.querySelectorAll('#phone [data-name="pageContol"] .dots i')[page]
          ?.style.background.includes("36, 133, 189"), index);
      }
      let distance = Infinity;
      for (let tries = 0; tries < 50 && distance > 8; tries++) {
        distance = await shownSlideDistance(page, slide);
        if (distance > 8) await page.waitForTimeout(100);
      }
      assert.ok(distance <= 8, `page ${index + 1} shows ${slide} (distance ${distance})`);
      await shoot(`page-${index + 1}`);
    }
    // The picture fills its box: no white bands around it.
    const picture = await page.evaluate(() => {
      const img = document.querySelector('#phone [data-name="collectionView"] [data-name="mainImageView"] img');
      const box = img.getBoundingClientRect();
      return { width: box.width, height: box.height, natural: img.naturalWidth / img.naturalHeight };
    });
    assert.ok(Math.abs(picture.width / picture.height - picture.natural) < 0.05, `the box fits the picture: ${JSON.stringify(picture)}`);
  });
}
