// The page around the game: the loading bar, the full-screen button, sound after the first
// tap, the service worker for offline play, and what the browser tests read (the game's log
// lines and the moment of its first frame).
'use strict';

var Module = (function () {
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = loading.querySelector('.fill');
  var statusLine = loading.querySelector('.status');
  var logLines = [];
  var keep = function (line) {
    logLines.push(line);
    if (logLines.length > 5000) logLines.splice(0, 1000);
  };
  return {
    canvas: canvas,
    logLines: logLines,
    print: function (text) { keep(text); console.log(text); },
    printErr: function (text) { keep(text); console.warn(text); },
    // The file packager reports "Downloading data... (loaded/total)" as the data arrives.
    setStatus: function (text) {
      var parts = /^Downloading data\.\.\. \((\d+)\/(\d+)\)/.exec(text);
      if (parts) {
        var share = Number(parts[1]) / Number(parts[2]);
        fill.style.width = Math.round(share * 100) + '%';
        statusLine.textContent = 'Loading… ' + Math.round(share * 100) + '%';
      } else if (text) {
        statusLine.textContent = text.replace(/\.\.\./, '…');
      }
    },
    onFirstFrame: function () {
      window.firstFrameAt = performance.now();
      loading.style.display = 'none';
      keepForOffline();
    },
    onGameEnded: function () {
      document.getElementById('ended').style.display = 'flex';
    },
    onAbort: function (what) {
      statusLine.textContent = 'The game could not start: ' + what;
    },
  };
})();

// What the game's command line takes, from the page's address, for the browser tests:
// index.html?ad-config=ADDRESS fetches the ad configuration from there (`--ad-config`);
// index.html?scenario=ADDRESS fetches that scenario file and runs the game as
// `lovedrops --scenario`, headless inside the page, its report going to the log
// (Module.logLines; tests/scenarios/README.md).
(function () {
  var query = new URLSearchParams(location.search);
  var adConfig = query.get('ad-config');
  if (adConfig) Module.arguments = ['--ad-config', adConfig];
  var scenario = query.get('scenario');
  if (!scenario) return;
  Module.arguments = ['--scenario', '/scenario/' + scenario.replace(/^.*\//, '')];
  Module.preRun = [function () {
    Module.addRunDependency('scenario');
    fetch(scenario).then(function (response) { return response.text(); }).then(function (text) {
      FS.mkdirTree('/scenario');
      FS.writeFile(Module.arguments[1], text);
      Module.removeRunDependency('scenario');
    });
  }];
})();

// Browsers let a page make sound only after the player touched it: SDL's audio context is
// resumed at the first tap, click or key.
(function () {
  var resume = function () {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
    if (audio && audio.state !== 'suspended') {
      ['pointerdown', 'pointerup', 'touchend', 'click', 'keydown'].forEach(function (name) {
        document.removeEventListener(name, resume, true);
      });
    }
  };
  ['pointerdown', 'pointerup', 'touchend', 'click', 'keydown'].forEach(function (name) {
    document.addEventListener(name, resume, true);
  });
})();

// Full screen on the button; the canvas keeps the keyboard, so Escape stays the back key.
(function () {
  var button = document.getElementById('fullscreen');
  var root = document.documentElement;
  if (!root.requestFullscreen) {
    button.style.display = 'none';
    return;
  }
  button.addEventListener('click', function () {
    if (document.fullscreenElement) document.exitFullscreen();
    else root.requestFullscreen({ navigationUI: 'hide' }).catch(function () {});
    Module.canvas.focus();
  });
  document.addEventListener('pointerdown', function () { Module.canvas.focus(); });
})();

// A second finger is the game's to ignore; the page must not turn it into a pinch zoom.
document.addEventListener('touchmove', function (event) { event.preventDefault(); },
                          { passive: false });

// Asks the browser to keep the progress even when space runs short.
if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});

// The service worker keeps the page's files for offline play. It is registered once the game
// shows its first frame, so that it takes the files the page has just loaded from the browser's
// cache instead of loading them a second time while the page still waits for them.
function keepForOffline() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  navigator.serviceWorker.register('sw.js').catch(function (error) {
    console.warn('service worker not registered: ' + error);
  });
}
