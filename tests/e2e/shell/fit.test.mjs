// On a tall and a small phone the demo investor meets no control under the floating transact
// button once a list is scrolled to its end, no form with the button over it, and no text cut:
// the login links, the holdings, the systematic corner, the saved items, the dashboard's pages
// and the profile with its Change Email form.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
  boxOnScreen, clearOfFloatingButton, floatingButtonShown, openBrowser, openLogin, pastIntroduction, screenFits, screenshotter, scrollToEnd,
  signIn, startStack, swipeForward, typeInto, view, waitForView,
} from "../support.mjs";

let stack;
let browser;

before(async () => {
  stack = await startStack("pw-e2e-fit");
  browser = await openBrowser();
});

after(async () => {
  if (browser) await browser.close();
  if (stack) await stack.stop();
});

const rows = (page) => page.locator('#phone [data-type="TableViewCell"]');

// The visible view named `name` lowest on the phone: on a list scrolled to its end, the last row's.
async function lowest(page, name) {
  const all = await page.locator(`#phone [data-name="${name}"]`).all();
  let found;
  let foot = -Infinity;
  for (const each of all) {
    if (!(await each.isVisible())) continue;
    const box = await each.boundingBox();
    if (box && box.y + box.height > foot) {
      foot = box.y + box.height;
      found = each;
    }
  }
  assert.ok(found, `no ${name} on the phone`);
  return found;
}

// Back, once the push that showed this screen has ended (the screen below has gone with its own Back).
async function back(page, waitFor) {
  await page.waitForTimeout(400);
  await view(page, "backButton").click();
  await waitForView(page, waitFor);
}

for (const screen of ["375x812", "320x568"]) {
  const [width, height] = screen.split("x").map(Number);
  const size = { width, height };

  test(`the login links, lists and forms keep clear of the floating button on a ${screen} phone`, async () => {
    const { page } = browser;
    const app = await stack.startApp({ name: `fit-${screen}`, settings: pastIntroduction, screen });
    const shoot = screenshotter(page, `fit-${screen}`);

    // The landing: the white between the header, the pictures, Login and the service desk is
    // shared out, no one wide band.
    await page.goto(app.url);
    await waitForView(page, "loginButton");
    await page.locator('#phone [data-name="mainImageView"] img').first().waitFor({ timeout: 15000 });
    const menu = await boxOnScreen(page, view(page, "menuButton"));
    const pictures = await boxOnScreen(page, view(page, "collectionView"));
    const dots = await boxOnScreen(page, view(page, "pageContol"));
    const login = await boxOnScreen(page, view(page, "loginButton"));
    const help = await boxOnScreen(page, view(page, "contactLabel"));
    for (const [band, gap] of [["above the pictures", pictures.y - (menu.y + menu.height)], ["above Login", login.y - (dots.y + dots.height)],
      ["under Login", help.y - (login.y + login.height)]])
      assert.ok(gap >= 8 && gap <= 100, `the band ${band} is ${gap} high`);
    await screenFits(page, size);
    await shoot("landing");

    // The two links of a row take apart taps.
    await openLogin(page, app.url);
    // A user ID warning shows in its own room, Show on the password's line.
    await typeInto(page, "userNameTextField", " demo");
    await view(page, "passwordTextField").locator("input").click();
    await view(page, "userNameTextField").getByText("Spaces are not allowed").waitFor();
    const password = await boxOnScreen(page, view(page, "passwordTextField"));
    const toggle = await boxOnScreen(page, view(page, "passwordVisibilityButton"));
    assert.equal(toggle.y, password.y, "Show stays on the password's line");
    await shoot("login-warning");
    // Unlock User ID: the two channels side by side inside the margins.
    await view(page, "unlockIdButton").click();
    await waitForView(page, "mobileNumButton");
    const email = await boxOnScreen(page, view(page, "emailButton"));
    const mobile = await boxOnScreen(page, view(page, "mobileNumButton"));
    assert.ok(email.x + email.width <= mobile.x && mobile.x + mobile.width <= width - 16, `the channels: ${JSON.stringify({ email, mobile })}`);
    await screenFits(page, size, "emailButton", "mobileNumButton");
    await shoot("unlock-user-id");
    await view(page, "cancelButton").click();
    await view(page, "mobileNumButton").waitFor({ state: "detached" });
    await scrollToEnd(page, "formScrollView");
    const forgot = await boxOnScreen(page, view(page, "forgotIDButton"));
    const unlock = await boxOnScreen(page, view(page, "unlockIdButton"));
    assert.ok(forgot.x + forgot.width <= unlock.x, `Forgot User ID ends before Unlock User ID: ${JSON.stringify({ forgot, unlock })}`);
    await screenFits(page, size, "forgotIDButton", "unlockIdButton");
    await shoot("login-links");
    await view(page, "homeButton").click();
    await waitForView(page, "contactLabel");

    await signIn(page, app.url);
    await waitForView(page, "holdingsTile", 20000);

    // Holdings across folios: the last holding comes up clear of the button.
    await view(page, "holdingsTile").click();
    await rows(page).first().waitFor();
    await screenFits(page, size, "filterButton", "totalMarketValueRupeesLabel");
    await scrollToEnd(page, "tableView");
    await clearOfFloatingButton(page, await lowest(page, "avgNavLabel"), "the last holding's figures");
    await screenFits(page, size);
    await shoot("holdings-end");
    await back(page, "myFoliosTile");

    // A folio's holdings: the last Transact can be tapped.
    await view(page, "myFoliosTile").click();
    await waitForView(page, "folioListTableView");
    const folio = rows(page).filter({ hasText: "1029384756" }).first();
    await folio.waitFor();
    await folio.click();
    await page.locator('#phone [data-name="transactButton"]').first().waitFor();
    await scrollToEnd(page, "tableView");
    await clearOfFloatingButton(page, await lowest(page, "transactButton"), "the last holding's Transact");
    const transact = await boxOnScreen(page, await lowest(page, "transactButton"));
    const asOn = await boxOnScreen(page, await lowest(page, "asOnDateLabel"));
    assert.ok(asOn.x + asOn.width <= transact.x, `the as-on date ends before Transact: ${JSON.stringify({ asOn, transact })}`);
    const avgNav = await boxOnScreen(page, await lowest(page, "avgNavLabel"));
    assert.ok(avgNav.y + avgNav.height <= transact.y, `the Avg NAV figure ends above Transact: ${JSON.stringify({ avgNav, transact })}`);
    await screenFits(page, size);
    await shoot("folio-holdings-end");
    await back(page, "folioListTableView");
    await back(page, "myFoliosTile");
    assert.ok(await floatingButtonShown(page), "home shows the floating button again");

    // The running SIPs: the last plan's Top Up.
    await view(page, "systematicCornerTile").click();
    await rows(page).filter({ hasText: "Systematic Investment Plan" }).first().click();
    await page.locator('#phone [data-name="topUpButton"]').first().waitFor({ timeout: 15000 });
    await screenFits(page, size);
    await scrollToEnd(page, "tableView");
    await clearOfFloatingButton(page, await lowest(page, "topUpButton"), "the last plan's Top Up");
    await screenFits(page, size);
    await shoot("sips-end");
    await back(page, "tableView");
    await back(page, "savedItemsTile");

    // Saved items: the last row's Edit and Delete.
    await view(page, "savedItemsTile").click();
    await page.locator('#phone [data-name="deleteButton"]').first().waitFor({ timeout: 15000 });
    await scrollToEnd(page, "tableView");
    await clearOfFloatingButton(page, await lowest(page, "editButton"), "the last saved item's Edit");
    await clearOfFloatingButton(page, await lowest(page, "deleteButton"), "the last saved item's Delete");
    await screenFits(page, size);
    await shoot("saved-end");
    await back(page, "savedItemsTile");

    // The dashboard: both totals whole, the last tile's amount clear of the button.
    await view(page, "tabBarItem1").click();
    await waitForView(page, "chartView");
    await page.locator('#phone [data-name="amountLabel"]').first().waitFor();
    await screenFits(page, size, "totalCostCaption", "totalMarketCaption", "chartView");
    await scrollToEnd(page, "collectionView");
    await clearOfFloatingButton(page, await lowest(page, "amountLabel"), "the last asset tile's amount");
    await shoot("dashboard");

    // The contributors: the graph follows the tiles with no blank band between.
    await swipeForward(page);
    await waitForView(page, "processedCountLabel");
    await page.waitForTimeout(400); // the page's slide
    await swipeForward(page);
    await page.locator('#phone [data-name="lineChartView"] svg polyline').first().waitFor();
    await page.waitForTimeout(400);
    const lastTile = await boxOnScreen(page, await lowest(page, "cardView"));
    const graph = await boxOnScreen(page, view(page, "lineChartView"));
    assert.ok(graph.y - (lastTile.y + lastTile.height) <= 24, `the graph follows the tiles: ${JSON.stringify({ lastTile, graph })}`);
    await screenFits(page, size, "lineChartView");
    await shoot("contributors");

    // The profile's labels fit across; Change Email, pushed over the tabs, shows no button.
    await view(page, "tabBarItem3").click();
    await waitForView(page, "nameLabel");
    await rows(page).first().waitFor();
    await screenFits(page, size, "nameLabel", "panLabel");
    for (const label of await page.locator('#phone [data-name="descLabel"], #phone [data-name="titleLabel"]').all()) {
      if (!(await label.isVisible())) continue;
      const box = await boxOnScreen(page, label);
      assert.ok(box.x + box.width <= width + 0.5, `a profile label fits across: ${JSON.stringify(box)}`);
    }
    await shoot("profile");
    const accountRow = rows(page).filter({ hasText: "Edit Account Details" }).first();
    if (!(await accountRow.count())) await scrollToEnd(page, "tableView");
    await clearOfFloatingButton(page, accountRow.locator('[data-name="editButton"]'), "Edit Account Details");
    await accountRow.locator('[data-name="editButton"]').click();
    await waitForView(page, "emailEditButton");
    assert.equal(await floatingButtonShown(page), false, "the account details show no floating button");
    await view(page, "emailEditButton").click();
    await waitForView(page, "emailTextField");
    assert.equal(await floatingButtonShown(page), false, "Change Email shows no floating button");
    await screenFits(page, size, "emailTextField", "changeEmailButton");
    await shoot("change-email");
    await view(page, "backButton").click();
    await waitForView(page, "emailEditButton");
    await view(page, "backButton").click();
    await waitForView(page, "nameLabel");
    assert.ok(await floatingButtonShown(page), "the profile shows the floating button again");
  });
}
