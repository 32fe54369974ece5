// antenna_calculations._native: the seam's functions as Python callables.
// Arguments arrive as plain texts and numbers (the package's __init__.py
// turns keyword arguments into compute mode's settings); the computations
// run with the GIL released.
#include <Python.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <string>

#include "python/seam.h"

namespace py = pybind11;

namespace {

// (name, texts, listed) from Python.
using SettingTuple = std::tuple<std::string, std::vector<std::string>, bool>;

std::vector<seam::Setting> settingsOf(const std::vector<SettingTuple>& tuples) {
  std::vector<seam::Setting> settings;
  for (const auto& [name, texts, listed] : tuples) {
    if (texts.empty()) throw std::invalid_argument(name + ": no value is given");
    settings.push_back({name, texts, listed});
  }
  return settings;
}

// "" for REFL, "e" or "h" for RECT's planes.
char planeOf(const std::string& plane) {
  if (plane.empty()) return 0;
  if (plane.size() != 1)
    throw std::invalid_argument("plane " + plane + ": 'e' or 'h' is asked for");
  return plane.front();
}

std::shared_ptr<seam::Run> runOne(const std::string& program,
                                  const std::vector<SettingTuple>& settings) {
  const seam::Program p = seam::programNamed(program);
  const std::vector<seam::Setting> parsed = settingsOf(settings);
  py::gil_scoped_release free;
  return seam::runOne(p, parsed);
}

std::vector<std::shared_ptr<seam::Run>> sweep(const std::string& program,
                                              const std::vector<SettingTuple>& settings,
                                              unsigned jobs) {
  const seam::Program p = seam::programNamed(program);
  const std::vector<seam::Setting> parsed = settingsOf(settings);
  std::optional<std::vector<std::shared_ptr<seam::Run>>> runs;
  {
    py::gil_scoped_release free;
    const std::shared_ptr<const seam::Points> points = seam::pointsOf(p, parsed);
    // Ctrl+C in the interpreter stops the sweep between runs.
    runs = seam::runAll(*points, jobs, [] {
      py::gil_scoped_acquire held;
      return PyErr_CheckSignals() != 0;
    });
  }
  if (!runs) throw py::error_already_set();
  return std::move(*runs);
}

std::vector<std::string> writePlots(const std::vector<std::shared_ptr<seam::Run>>& runs,
                                    const std::string& dir, const std::string& format,
                                    const std::string& language, int first) {
  std::vector<const seam::Run*> pointers;
  for (const auto& run : runs) {
    if (!run) throw std::invalid_argument("a result is missing");
    pointers.push_back(run.get());
  }
  py::gil_scoped_release free;
  return seam::writePlots(pointers, dir, format, language, first);
}

// A float as the double of its shortest decimal, as json.loads reads the
// figures of compute mode.
double decimal(float value) { return std::stod(results::shortest(value)); }

py::list parameters(const std::string& program) {
  py::list rows;
  for (const seam::ParameterRow& row : seam::parameterRows(seam::programNamed(program))) {
    py::dict item;
    item["name"] = row.name;
    item["kind"] = row.kind;
    item["lower"] = decimal(row.lower);
    item["upper"] = decimal(row.upper);
    item["start_up"] = row.startUp ? py::cast(decimal(*row.startUp)) : py::none();
    item["unit"] = row.unit.empty() ? py::none() : py::cast(row.unit);
    item["meaning"] = row.meaning;
    item["allows"] = row.allows;
    rows.append(std::move(item));
  }
  return rows;
}

}  // namespace

PYBIND11_MODULE(_native, m) {
  m.doc() = "The computations of REFL and RECT, as compute mode runs them.";
  py::register_exception<seam::BadInput>(m, "BadInput", PyExc_ValueError);
  py::register_exception<seam::WriteFailure>(m, "WriteFailure", PyExc_OSError);

  py::class_<seam::Run, std::shared_ptr<seam::Run>>(m, "Run", "One computed run.")
      .def_property_readonly(
          "program", [](const seam::Run& run) { return seam::nameOf(seam::programOf(run)); })
      .def("json", &seam::jsonText, "Compute mode's JSON object of the run, one line.")
      .def("csv_row", &seam::csvRow, "Compute mode's CSV row of the run, one line.")
      .def(
          "pattern_at",
          [](const seam::Run& run, const std::string& plane, const std::vector<float>& theta) {
            const char p = planeOf(plane);
            py::gil_scoped_release free;
            return seam::patternAt(run, p, theta);
          },
          py::arg("plane"), py::arg("theta_deg"))
      .def(
          "accurate_pattern_at",
          [](const seam::Run& run, const std::string& plane, const std::vector<double>& theta) {
            const char p = planeOf(plane);
            py::gil_scoped_release free;
            return seam::accuratePatternAt(run, p, theta);
          },
          py::arg("plane"), py::arg("theta_deg"));

  m.def("run", &runOne, py::arg("program"), py::arg("settings"),
        "One run of compute mode for the settings [(name, [text], listed)].");
  m.def("sweep", &sweep, py::arg("program"), py::arg("settings"), py::arg("jobs"),
        "Every run of compute mode's sweep for the settings, in sweep order.");
  m.def(
      "csv_header",
      [](const std::string& program) { return seam::csvHeader(seam::programNamed(program)); },
      py::arg("program"));
  m.def("write_plots", &writePlots, py::arg("runs"), py::arg("directory"), py::arg("format"),
        py::arg("language"), py::arg("first"));
  m.def("parameters", &parameters, py::arg("program"));
}
