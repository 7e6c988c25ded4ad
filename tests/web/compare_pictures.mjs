// How far a browser screenshot is from the desktop's picture of the same screen, measured in
// the browser itself (it decodes and scales PNGs): both drawn at the screenshot's size, the mean
// difference of the colour channels (0 to 255) and the share of pixels that differ by more than
// 48 in some channel (moving things: floating hearts, a drifting cloud, the banner advertisement).
import { readFileSync } from 'node:fs';

// `rows`: the share of the picture, from the top, that is compared (1: all of it).
export async function comparePictures(browser, screenshot, desktopFile, rows = 1) {
  const page = await browser.newPage();
  const figures = await page.evaluate(async ([a, b, rows]) => {
    const load = (source) => new Promise((done, fail) => {
      const image = new Image();
      image.onload = () => done(image);
      image.onerror = fail;
      image.src = `data:image/png;base64,${source}`;
    });
    const [shot, desktop] = await Promise.all([load(a), load(b)]);
    const pixels = (image) => {
      const canvas = new OffscreenCanvas(shot.width, shot.height);
      const context = canvas.getContext('2d');
      context.imageSmoothingQuality = 'high';
      context.drawImage(image, 0, 0, shot.width, shot.height);
      return context.getImageData(0, 0, shot.width, shot.height).data;
    };
    const compared = Math.round(shot.height * rows) * shot.width * 4;
    const p = pixels(shot).subarray(0, compared);
    const q = pixels(desktop).subarray(0, compared);
    let sum = 0;
    let differing = 0;
    for (let i = 0; i < p.length; i += 4) {
      let most = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(p[i + c] - q[i + c]);
        sum += d;
        most = Math.max(most, d);
      }
      if (most > 48) ++differing;
    }
    const count = p.length / 4;
    return { meanDifference: sum / (count * 3), differingShare: differing / count,
             width: shot.width, height: shot.height };
  }, [screenshot.toString('base64'), readFileSync(desktopFile).toString('base64'), rows]);
  await page.close();
  return figures;
}
