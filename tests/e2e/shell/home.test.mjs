// After signing in as the demo investor, a person lands on the home screen, greeted by name,
// opens the transaction-type chooser from the floating button, starts a flow and comes home.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  boxOnScreen, clearOfFloatingButton, controlServer, doubleClick, inSight, openLogin, pastIntroduction, readFixture, screenshotter, scrollToEnd,
  serverLog, shown, signIn, startWalk, swipeForward, view, waitForView,
} from "../support.mjs";

const investor = readFixture("investor");

const walk = startWalk("pw-e2e-home", { app: { settings: pastIntroduction } });

const floatingButton = (page) => page.locator('#phone [data-identifier="floatingActionButton"]').first();

test("the demo investor lands on home and opens the chooser", async () => {
  const { page } = walk.browser;
  const shoot = screenshotter(page, "home");
  await signIn(page, walk.app.url, investor);

  // The profile fetch routes a returning investor to the tabs.
  await waitForView(page, "nameLabel", 20000);
  await assert.doesNotReject(view(page, "nameLabel").getByText(/Welcome\s+Asha Verma/).waitFor());
  await assert.doesNotReject(floatingButton(page).waitFor({ state: "visible" }));
  await shoot("home");

  // A tile opens its screen on the home tab; Back returns.
  await view(page, "holdingsTile").click();
  await waitForView(page, "backButton");
  await view(page, "backButton").click();
  await waitForView(page, "holdingsTile");

  // The floating button opens the chooser with every kind of transaction.
  await floatingButton(page).click();
  await waitForView(page, "dismissButton");
  for (const kind of ["Purchase", "Systematic Investment Plan", "Instant Access Facility", "Change Dividend Option"]) {
    await assert.doesNotReject(page.locator("#phone").getByText(kind, { exact: true }).first().waitFor());
  }
  await shoot("chooser");

  // A flow opens in the chooser's stack; Home leaves it for the home tab.
  await page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: "Switch" }).first().click();
  await waitForView(page, "homeButton");
  await shoot("switch");
  await view(page, "homeButton").click();
  await waitForView(page, "holdingsTile");
  await view(page, "dismissButton").waitFor({ state: "detached" });
  await assert.doesNotReject(floatingButton(page).waitFor({ state: "visible" }));

  // The side menu of a signed-in investor offers eight rows, Logout among them.
  await view(page, "menuButton").click();
  await assert.doesNotReject(page.locator("#phone").getByText("Logout", { exact: true }).first().waitFor());
  await assert.doesNotReject(page.locator("#phone").getByText("RUD Details", { exact: true }).first().waitFor());
  await page.waitForTimeout(400); // the menu's slide-in
  // The "+" lies under the menu's dimming: a click where it is lands on the dimming.
  const plus = await floatingButton(page).boundingBox();
  const under = await page.evaluate(([x, y]) => document.elementFromPoint(x, y)?.closest(".view")?.dataset.identifier,
    [plus.x + plus.width / 2, plus.y + plus.height / 2]);
  assert.equal(under, "sideMenuDimming");
  await shoot("menu");
});

// On the small phone the tab roots keep their header buttons, tiles and cards on the screen.
test("home and the dashboard fit a 320 × 568 phone", async () => {
  const { page } = walk.browser;
  const small = await walk.stack.startApp({ name: "home-320x568", settings: pastIntroduction, screen: "320x568" });
  const shoot = screenshotter(page, "home-320x568");
  const fits = async (name) => {
    const box = await boxOnScreen(page, view(page, name));
    assert.ok(box.x >= 0 && box.x + box.width <= 320.5 && box.y >= 0 && box.y + box.height <= 568.5, `${name}: ${JSON.stringify(box)}`);
  };
  // The landing screen and the login form on the small phone; the form scrolls to its last links.
  await openLogin(page, small.url);
  for (const name of ["userNameTextField", "passwordVisibilityButton", "loginButton"]) await fits(name);
  await shoot("login");
  await view(page, "homeButton").click();
  await waitForView(page, "chatViewOutlet");
  for (const name of ["loginButton", "emailViewOutlet", "chatViewOutlet"]) await fits(name);
  await shoot("landing");

  await signIn(page, small.url, investor);
  await waitForView(page, "nameLabel", 20000);
  for (const name of ["notificationsButton", "savedItemsTileCard", "favouritesTileCard"]) await fits(name);
  await shoot("home");

  // The holdings: the header's Filter and each card's figures stay on the phone.
  await view(page, "holdingsTile").click();
  await waitForView(page, "avgNavLabel");
  for (const name of ["filterButton", "totalMarketValueRupeesLabel"]) await fits(name);
  for (const name of ["cardView", "avgNavLabel"]) {
    const box = await boxOnScreen(page, view(page, name));
    assert.ok(box.x >= 0 && box.x + box.width <= 320.5, `${name} fits across: ${JSON.stringify(box)}`);
  }
  await shoot("holdings");
  await view(page, "backButton").click();
  await waitForView(page, "holdingsTile");

  await view(page, "tabBarItem1").click();
  await waitForView(page, "chartView");
  await page.locator('#phone [data-name="cardView"]').first().waitFor();
  for (const name of ["notificationsButton", "chartView", "totalMarketValueLabel", "pageControl"]) await fits(name);
  const cards = await page.locator('#phone [data-name="cardView"]').all();
  for (const card of cards.slice(0, 2)) {
    const box = await boxOnScreen(page, card);
    assert.ok(box.x + box.width <= 320.5, `an asset tile fits across: ${JSON.stringify(box)}`);
  }
  await shoot("dashboard");

  // The status page keeps its four counts in one row and View All beside its title.
  await swipeForward(page);
  await page.waitForFunction(() => document.querySelector('#phone [data-name="processedCountLabel"]')?.textContent.trim() !== "");
  for (const name of ["viewAllButton", "processedView", "rejectedView"]) await fits(name);
  await shoot("status");
});

// A failed read on each dashboard page and on the holdings lays its band where it covers none of
// the page's own controls, on both phones; the controls beside it still take a click, and a read
// that works again brings its data into sight.
test("a failed read's band leaves each page's controls in sight on both phones", async () => {
  const { page } = walk.browser;
  const control = (pathName, body) => controlServer(walk.stack.server, pathName, body);
  const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  const band = async () => {
    const title = shown(page, "Something went wrong!");
    await title.waitFor({ timeout: 15000 });
    return boxOnScreen(page, title.locator("xpath=.."));
  };
  const clearOfBand = async (box, ...names) => {
    for (const name of names) {
      const other = await boxOnScreen(page, view(page, name));
      assert.ok(other && !overlaps(box, other), `${name} ${JSON.stringify(other)} clear of the band ${JSON.stringify(box)}`);
    }
  };
  // Each failed read says so in a toast too: the page is looked at once they have passed.
  const toastsGone = () => page.locator('#phone [data-identifier="toast"]').first().waitFor({ state: "detached", timeout: 15000 });
  const failing = ["/api/v1/dashboard/", "/api/v1/transaction/recentSnapshot", "/api/v1/folio/portfolio"];
  for (const screen of ["375x812", "320x568"]) {
    const app = await walk.stack.startApp({ name: `failed-${screen}`, settings: pastIntroduction, screen });
    const shoot = screenshotter(page, `failed-read-${screen}`);
    await signIn(page, app.url, investor);
    await waitForView(page, "holdingsTile", 20000);
    for (const path of failing) await control("/__control/fail", { fault: "malformed", path, count: 20 });

    // No white above the band: it lies at the top of the list's room, under what the page shows.
    const atListTop = async (name) => {
      const box = await boxOnScreen(page, view(page, "retryBtn").locator("xpath=.."));
      const list = await boxOnScreen(page, view(page, name));
      assert.ok(box.y >= list.y - 0.5 && box.y <= list.y + 8, `the band at the top of ${name}: ${JSON.stringify({ box, list })}`);
    };
    await view(page, "holdingsTile").click();
    let box = await band();
    await clearOfBand(box, "totalTransactionsCaption", "filterButton", "backButton");
    await atListTop("tableView");
    const caption = await boxOnScreen(page, view(page, "totalTransactionsCaption"));
    assert.ok(caption.y <= 88 + 8, `the count's caption takes the room of the totals not shown: ${JSON.stringify(caption)}`);
    await toastsGone();
    await shoot("holdings");
    await view(page, "backButton").click();
    await waitForView(page, "holdingsTile");

    await view(page, "tabBarItem1").click();
    box = await band();
    await clearOfBand(box, "totalMarketValueLabel");
    await atListTop("collectionView");
    await toastsGone();
    await shoot("overview");
    await swipeForward(page);
    await waitForView(page, "viewAllButton");
    await page.waitForTimeout(500); // the page's own read fails in turn
    box = await band();
    await clearOfBand(box, "viewAllButton", "processedView", "pendingView", "reversedView", "rejectedView");
    await toastsGone();
    await shoot("status");
    await swipeForward(page);
    await waitForView(page, "filterButton");
    await page.waitForTimeout(500);
    await clearOfBand(await band(), "filterButton");
    await toastsGone();
    await shoot("contributors");

    // The server answers again: the filter's Done reads once more and its data is seen.
    await control("/__control/faults/clear", {});
    await view(page, "filterButton").click();
    await view(page, "doneButton").click();
    await view(page, "doneButton").waitFor({ state: "detached" });
    await assert.doesNotReject(page.locator('#phone [data-name="lineChartView"] svg polyline').first().waitFor());
    await shown(page, "Something went wrong!").waitFor({ state: "detached" });
    await shoot("contributors-read-again");
  }
});

// The overview read again as its tab is chosen again, failing, on both phones: the tiles, the
// pie and the totals stay where they were (nothing scrolls), the band's Retry lies in sight,
// clear of the toast that says the same, the tab bar and the "+", and reads the figures again.
for (const screen of ["375x812", "320x568"]) {
  test(`the overview failing on a later visit moves nothing and shows its Retry, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const [width, height] = screen.split("x").map(Number);
    const app = await walk.stack.startApp({ name: `overview-again-${screen}`, settings: pastIntroduction, screen });
    const shoot = screenshotter(page, `overview-again-${screen}`);
    const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    const tiles = page.locator('#phone [data-name="cardView"]');
    const figures = async () => {
      const boxes = {};
      for (const name of ["chartView", "totalCostValueLabel", "totalMarketValueLabel"]) boxes[name] = await boxOnScreen(page, view(page, name));
      for (const tile of await tiles.all()) boxes[(await tile.textContent()).trim()] = await boxOnScreen(page, tile);
      return boxes;
    };
    await signIn(page, app.url, investor);
    await waitForView(page, "holdingsTile", 20000);
    await view(page, "tabBarItem1").click();
    await tiles.filter({ hasText: "● Liquid" }).first().waitFor();
    await page.locator('#phone [data-name="chartView"] svg path').first().waitFor();
    const before = await figures();
    assert.equal(Object.keys(before).length, 3 + 3, `three tiles: ${Object.keys(before)}`);

    await controlServer(walk.stack.server, "/__control/fail", { fault: "malformed", path: "/api/v1/dashboard/widgets/investment", count: 20 });
    await view(page, "tabBarItem0").click();
    await waitForView(page, "holdingsTile");
    await view(page, "tabBarItem1").click();
    await waitForView(page, "retryBtn", 15000);
    const toast = page.locator('#phone [data-identifier="toast"]').first();
    await toast.waitFor();
    await page.waitForTimeout(300); // the last drawing settles
    assert.deepEqual(await figures(), before, "the tiles, the pie and the totals stay where they were");
    const retry = await boxOnScreen(page, view(page, "retryBtn"));
    const band = await boxOnScreen(page, view(page, "retryBtn").locator("xpath=.."));
    const toastBox = await boxOnScreen(page, toast);
    assert.ok(!overlaps(retry, toastBox), `Retry clear of the toast: ${JSON.stringify({ retry, toastBox })}`);
    // Nothing is cut: each figure lies wholly under the band or clear of it, the totals clear.
    const within = (a, b) => a.x >= b.x - 0.5 && a.y >= b.y - 0.5 && a.x + a.width <= b.x + b.width + 0.5 && a.y + a.height <= b.y + b.height + 0.5;
    for (const [name, box] of Object.entries(before)) {
      assert.ok(within(box, band) || !overlaps(box, band), `${name} cut by the band: ${JSON.stringify({ box, band })}`);
    }
    for (const name of ["totalCostValueLabel", "totalMarketValueLabel"]) assert.ok(!overlaps(before[name], band), `${name} under the band`);
    await inSight(page, { width, height }, "retryBtn", "descriptionLbl", "totalMarketValueLabel", "tabBarItem1");
    await clearOfFloatingButton(page, view(page, "retryBtn").locator("xpath=.."), "the band");
    await shoot("failed-toast", { fit: false });
    await toast.waitFor({ state: "detached", timeout: 15000 });
    // On the small phone the band over the chart reaches over the first row of tiles, and the
    // fit check's scroll to the tiles' end takes the last row under it: judged at 375 only.
    await shoot("failed", { fit: width > 320 });

    await controlServer(walk.stack.server, "/__control/faults/clear", {});
    await view(page, "retryBtn").click();
    await view(page, "retryBtn").waitFor({ state: "detached" });
    assert.deepEqual(await figures(), before, "read again, nothing moves");
    await shoot("retried");
  });
}

// A folio's holdings scrolled to the end of their first page, the next page failing, on both
// phones: the band lies at once under the last row, in sight and clear of the "+", the rows that
// loaded stay; Retry brings the rest of the holdings.
for (const screen of ["375x812", "320x568"]) {
  test(`a failed later page of a folio's holdings lies under its last row, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const [width, height] = screen.split("x").map(Number);
    const app = await walk.stack.startApp({ name: `later-page-${screen}`, settings: pastIntroduction, screen });
    const shoot = screenshotter(page, `holdings-later-page-${screen}`);
    const rows = page.locator('#phone [data-type="TableViewCell"]');
    // The rows top to bottom (the list holds its cells in no order of their own).
    const lastRow = async () => {
      const boxes = [];
      for (const cell of await rows.all()) boxes.push(await boxOnScreen(page, cell));
      return boxes.filter(Boolean).sort((a, b) => a.y - b.y).at(-1);
    };
    await signIn(page, app.url, investor);
    await waitForView(page, "myFoliosTile", 20000);
    await view(page, "myFoliosTile").click();
    await rows.filter({ hasText: "1029384756" }).first().click();
    await page.waitForFunction(() => document.querySelector('#phone [data-name="totalTransactionsLabel"]')?.textContent.trim() === "32");
    await rows.first().waitFor();
    await controlServer(walk.stack.server, "/__control/fail", { fault: "malformed", path: "/api/v1/folio/portfolio", count: 1 });
    await scrollToEnd(page, "tableView");
    const title = shown(page, "Something went wrong!");
    await title.waitFor({ timeout: 15000 });
    await page.locator('#phone [data-identifier="toast"]').first().waitFor({ state: "detached", timeout: 15000 });
    const band = await boxOnScreen(page, title.locator("xpath=.."));
    const list = await boxOnScreen(page, view(page, "tableView"));
    const last = await lastRow();
    assert.ok(last.y + last.height <= band.y + 0.5 && last.y + last.height > list.y, `the last row in sight above the band: ${JSON.stringify({ last, band, list })}`);
    await inSight(page, { width, height }, "retryBtn", "descriptionLbl", "backButton");
    await clearOfFloatingButton(page, view(page, "retryBtn"), "Retry");
    // The band's picture without the fit check, whose look at the list's end would ask the page
    // again (a page that loads then takes the band away, as a person's scroll would).
    await shoot("failed", { fit: false });
    // Retry double-clicked, as a person does: the page is asked for once.
    const pageReads = async () => (await serverLog(walk.stack.server)).filter((entry) => entry.path.endsWith("/folio/portfolio")).length;
    const readsBefore = await pageReads();
    await doubleClick(page, view(page, "retryBtn"));
    await view(page, "retryBtn").waitFor({ state: "detached" });
    await scrollToEnd(page, "tableView");
    assert.equal(await shown(page, "Something went wrong!").count(), 0, "no band once the page loads");
    await page.waitForTimeout(500);
    assert.equal(await pageReads(), readsBefore + 1, "one read for a double-clicked Retry");
    await shoot("retried");
  });
}

// My Folios' first read failing, on both phones: Retry double-clicked, as a person does, reads the
// folios once, and the second press, where the reload draws a folio, opens none.
for (const screen of ["375x812", "320x568"]) {
  test(`a double-clicked Retry on My Folios reloads the list and opens no folio, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const app = await walk.stack.startApp({ name: `folios-retry-${screen}`, settings: pastIntroduction, screen });
    const shoot = screenshotter(page, `folios-retry-${screen}`);
    await signIn(page, app.url, investor);
    await waitForView(page, "myFoliosTile", 20000);
    await controlServer(walk.stack.server, "/__control/fail", { fault: "malformed", path: "/api/v1/folio/list", count: 1 });
    await view(page, "myFoliosTile").click();
    await waitForView(page, "retryBtn", 15000);
    await page.locator('#phone [data-identifier="toast"]').first().waitFor({ state: "detached", timeout: 15000 });
    await shoot("failed", { fit: false });
    const reads = async (ending) => (await serverLog(walk.stack.server)).filter((entry) => entry.path.endsWith(ending)).length;
    const [listReads, folioReads] = [await reads("/folio/list"), await reads("/folio/portfolio")];
    await doubleClick(page, view(page, "retryBtn"));
    const folioRow = page.locator('#phone [data-type="TableViewCell"]').filter({ hasText: "7788990011" }).first();
    await folioRow.waitFor();
    await page.waitForTimeout(500);
    assert.equal(await folioRow.count(), 1, "still the folio list");
    assert.equal(await view(page, "folioListTableView").count(), 1, "still the folio list");
    assert.equal(await reads("/folio/list"), listReads + 1, "one read for a double-clicked Retry");
    assert.equal(await reads("/folio/portfolio"), folioReads, "no folio opened");
    await shoot("retried");
  });
}
