// The node programs see the environment they are started in (emscripten
// gives a program a made-up one): ANTENNA_LANGUAGE and the others reach
// them as they reach the native programs.
Module["preRun"] = (Module["preRun"] || []).concat([function () {
  Object.assign(ENV, process.env);
}]);
