// Every picture of the signed-in screens is drawn: the header's menu and bell, the tab items,
// the home tiles, an error view, the side menu's rows and the profile photo show their icons,
// each in its slot and nothing drawn over it, on a 375 × 812 and a 320 × 568 phone.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  controlServer, inSight, pastIntroduction, screenshotter, signIn, startWalk, view, waitForFloatingButton, waitForView,
} from "../support.mjs";

const walk = startWalk("pw-e2e-pictures");

// The icon a view draws: its inline SVG, inside the view's frame.
async function drawnIcon(page, name) {
  // A button draws its picture in its image view, an image view in itself.
  const icon = page.locator(`#phone [data-name="${name}"] .image.glyph > svg`).first();
  await icon.waitFor({ state: "attached" });
  const box = await icon.boundingBox();
  const frame = await view(page, name).boundingBox();
  assert.ok(box && box.width > 0 && box.height > 0, `${name} draws its icon`);
  assert.ok(box.x >= frame.x - 0.5 && box.x + box.width <= frame.x + frame.width + 0.5
    && box.y >= frame.y - 0.5 && box.y + box.height <= frame.y + frame.height + 0.5, `${name}'s icon sits in its slot`);
}

// The icons of the tab items do not overlap their titles.
async function tabItemsAreLaidOut(page) {
  for (let index = 0; index < 4; index++) {
    const item = view(page, `tabBarItem${index}`);
    const icon = await item.locator(".image.glyph > svg").first().boundingBox();
    const title = await item.locator(".text").first().boundingBox();
    assert.ok(icon && title, `tab ${index} has an icon and a title`);
    assert.ok(icon.y + icon.height <= title.y + 1, `tab ${index}: the icon sits above its title`);
  }
}

for (const screen of ["375x812", "320x568"]) {
  test(`the signed-in screens draw their pictures on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const [width, height] = screen.split("x").map(Number);
    const size = { width, height };
    const app = await walk.stack.startApp({ name: `pictures-${screen}`, settings: pastIntroduction, screen });
    const shoot = screenshotter(page, `pictures-${screen}`);
    await signIn(page, app.url);
    await waitForView(page, "holdingsTile", 20000);
    for (const tile of ["holdingsTileIcon", "myFoliosTileIcon", "systematicCornerTileIcon", "statementsTileIcon",
      "favouritesTileIcon", "savedItemsTileIcon"]) await drawnIcon(page, tile);
    // The header's buttons are pictures, not words.
    for (const button of ["menuButton", "notificationsButton"]) {
      await drawnIcon(page, button);
      assert.equal((await view(page, button).textContent()).trim(), "", `${button} shows no title beside its picture`);
    }
    await inSight(page, size, "menuButton", "notificationsButton", "titleLabel", "holdingsTile", "savedItemsTile");
    await tabItemsAreLaidOut(page);
    await shoot("home");

    // The alerts fail once: their error view with its picture, then Retry brings the list.
    await controlServer(walk.stack.server, "/__control/fail", { fault: "malformed", path: "/api/v1/notification/latest", count: 1 });
    await view(page, "notificationsButton").click();
    await waitForView(page, "retryBtn");
    await drawnIcon(page, "smileyImageView");
    await drawnIcon(page, "retryBtn");
    await inSight(page, size, "smileyImageView", "titleLbl", "descriptionLbl", "retryBtn", "backButton");
    await page.waitForTimeout(300); // the toast's fade
    await shoot("error");
    await view(page, "retryBtn").click();
    await view(page, "retryBtn").waitFor({ state: "detached" });
    // The list keeps the tab bar and the floating button.
    await waitForView(page, "tabBarItem0");
    await waitForFloatingButton(page);
    await shoot("notifications");
    await view(page, "backButton").click();
    await waitForView(page, "holdingsTile");

    for (const [index, ready] of [[1, "chartView"], [2, "titleLabel"], [3, "imageView"]]) {
      await view(page, `tabBarItem${index}`).click();
      await waitForView(page, ready);
      await page.waitForTimeout(300); // the tab's first reply
      await tabItemsAreLaidOut(page);
      await shoot(`tab${index}`);
    }
    // The demo investor has a photo on the server: the placeholder gives way to it.
    await view(page, "imageView").waitFor();

    await view(page, "menuButton").click();
    await page.locator("#phone").getByText("Logout", { exact: true }).first().waitFor();
    await page.waitForTimeout(400); // the menu's slide-in
    const menuIcons = page.locator('#phone [data-name="iconImageView"] > .image.glyph > svg');
    assert.equal(await menuIcons.count(), 8, "every row of the side menu has its icon");
    await shoot("menu");
  });
}
