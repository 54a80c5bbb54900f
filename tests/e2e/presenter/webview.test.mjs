// A page shown in a web view runs sandboxed: what it asks of the presenter is refused, and it
// cannot reach the presenter's page; a link a person follows in it still moves the web view.
import assert from "node:assert/strict";
import path from "node:path";
import { after, before, test } from "node:test";
import { buildDir, openBrowser, screenshotter, startProcess, stopProcess, view, waitForDrawn } from "../support.mjs";

let app;
let browser;

before(async () => {
  const program = path.join(buildDir, "tests", "e2e", "presenter", "presenter-fixture-app");
  const { child, match } = await startProcess(program, ["--port", "0", "--web"], /open (http:\/\/127\.0\.0\.1:\d+\/)/);
  app = { child, url: match[1] };
  browser = await openBrowser();
});

after(async () => {
  if (browser) await browser.close();
  await stopProcess(app && app.child);
});

// The web view as the page last drew it.
const drawnWebView = (page) => page.evaluate(() => {
  const { url, navigations, loading } = document.querySelector('#phone [data-name="offerWebView"]').view;
  return { url, navigations, loading };
});

test("a page in a web view can neither read the screen nor tap the app, and its links still lead on", async () => {
  const { page } = browser;
  const shoot = screenshotter(page, "webview");
  await page.goto(app.url);
  await waitForDrawn(page, 1);
  const frameElement = view(page, "offerWebView").locator("iframe");
  await frameElement.waitFor();
  assert.equal(await frameElement.getAttribute("sandbox"), "allow-scripts allow-forms");
  // Every page the frame loads counts: a frame moved in the page would load its page again.
  await frameElement.evaluate((element) => {
    window.frameLoads = 0;
    element.addEventListener("load", () => { window.frameLoads += 1; });
  });

  // The page's script ran: each of its requests was turned away, and the app's page was out of reach.
  const frame = page.frameLocator('#phone [data-name="offerWebView"] iframe');
  const outcome = frame.locator("#outcome").filter({ hasText: "tried:" });
  await outcome.waitFor({ timeout: 15000 });
  const tried = await outcome.textContent();
  assert.doesNotMatch(tried, /status 2\d\d/, tried);
  assert.match(tried, /parent hidden/, tried);
  await page.waitForFunction(() => document.querySelector('#phone [data-name="offerWebView"]').view.loading === false);
  await shoot("page-tried");
  assert.equal((await view(page, "tapsLabel").textContent()).trim(), "Taps: 0");

  // The screen drawn again after each tap leaves the page loaded: a page a form posted is not
  // posted again.
  const loads = await page.evaluate(() => window.frameLoads);
  for (const taps of [1, 2, 3]) {
    await view(page, "tapButton").click();
    await assert.doesNotReject(view(page, "tapsLabel").getByText(`Taps: ${taps}`).waitFor());
  }
  await page.waitForTimeout(500);
  assert.equal(await page.evaluate(() => window.frameLoads), loads, "the frame kept its page through three redraws");
  const shown = await drawnWebView(page);
  assert.equal(shown.url, "https://offers.example/fund/");

  // A person's click on the page's link is put to the web view, resolved against the page's base.
  await frame.locator("#more").click();
  await page.waitForFunction(() => document.querySelector('#phone [data-name="offerWebView"]').view.url.endsWith("/details"));
  const moved = await drawnWebView(page);
  assert.equal(moved.url, "https://offers.example/fund/offer/details");
  assert.equal(moved.navigations, shown.navigations + 1);

  // The button a person taps still answers: only the page was refused.
  await view(page, "tapButton").click();
  await assert.doesNotReject(view(page, "tapsLabel").getByText("Taps: 4").waitFor());
  await shoot("person-tapped");
});
