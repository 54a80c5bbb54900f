// After signing in as the demo investor, a person lands on the home screen, greeted by name,
// opens the transaction-type chooser from the floating button, starts a flow and comes home.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  boxOnScreen, openLogin, pastIntroduction, readFixture, screenshotter, signIn, startWalk, view, waitForView,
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
});
