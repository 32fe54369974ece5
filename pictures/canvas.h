// What a plot is drawn on: paths filled or stroked, clipping, and texts
// placed with the width they were laid out with. The plot's layout is made
// once (drawPlot) and drawn by a back end: the SVG writer of this library,
// or cairo for PNG and PDF (pictures/cairo).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pictures/plot.h"

namespace pictures {

// One piece of a path. Angles are in radians from +x towards +y of the
// device (clockwise on the page), an arc running from `from` up to `to`.
struct PathPiece {
  enum class Kind { move, line, arc, close };
  Kind kind = Kind::move;
  Point at;  // move, line: the point; arc: the centre
  double radius = 0, from = 0, to = 0;
  bool joined = false;  // arc: a line joins its start to the point before it
};

class Path {
 public:
  void moveTo(Point p);
  void lineTo(Point p);
  // An arc about centre, joined by a line to the current point if there is
  // one (as a path continues), else the start of a new piece.
  void arc(Point centre, double radius, double from, double to);
  // Ends the current piece, so that the next arc starts apart.
  void newSubPath() { current_ = false; }
  void close();
  void rectangle(double x, double y, double width, double height);
  void circle(Point centre, double radius);
  const std::vector<PathPiece>& pieces() const { return pieces_; }
  bool empty() const { return pieces_.empty(); }

 private:
  std::vector<PathPiece> pieces_;
  bool current_ = false;
};

struct Stroke {
  double width = 1;
  std::vector<double> dash;  // on, off, ... lengths; empty: solid
  bool roundJoins = false;   // mitred otherwise
};

// A text on one baseline from `at` (its start), turned `degrees`
// clockwise about it, `width` long as laid out in DejaVu Sans at `size`.
// Its text is drawable (drawableText).
struct TextRun {
  std::string text;
  Point at;
  double size = 0;
  Colour colour;
  double width = 0;
  double degrees = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void fill(const Path& path, const Colour& colour, double opacity) = 0;
  virtual void stroke(const Path& path, const Colour& colour, const Stroke& stroke) = 0;
  // What is drawn until unclip() shows only inside the path.
  virtual void clip(const Path& path) = 0;
  virtual void unclip() = 0;
  virtual void text(const TextRun& run) = 0;
};

// The text with each malformed UTF-8 sequence and each control character
// as U+FFFD, so that every back end can draw it.
std::string drawableText(std::string_view text);

// Draws the plot laid out at its own width and height, its top left corner
// at the canvas's origin.
void drawPlot(Canvas& canvas, const Plot& plot);

}  // namespace pictures
