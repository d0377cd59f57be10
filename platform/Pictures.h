#pragma once
// Pictures by name. Every picture of the game is an SVG in the resources,
// found through the table assets/pictures.tsv (picture name -> file).
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

class QSvgRenderer;

namespace pictures {

// Where the table and the art live. The game uses its resources (":/");
// tools may point this at the source tree instead.
void setRoot(const QString& root);

// Pictures whose artwork carries lettering have a row of their own for each
// other language, named "<name>@<code>" ("ボタンnewgame@en"). After
// useVariant(code) every name that has such a row shows that artwork; an
// empty code goes back to the pictures as designed.
void useVariant(const QString& code);
// The table's name of what `name` shows now: its variant row, or itself.
QString shown(const QString& name);

// True when the table names a file for `name` and that file is valid SVG.
bool hasArtwork(const QString& name);

// Every picture name of the table, in table order.
QStringList names();

// The file the table gives for a name ("" when the name is not in it).
QString fileOf(const QString& name);

// The full path of that file, for Qt classes that open it themselves ("" when
// the name is not in the table).
QString pathOf(const QString& name);

// The picture's own size (the SVG's view box); an empty size when missing.
QSize naturalSize(const QString& name);

// Renders the picture into `size` logical pixels at the given device pixel
// ratio. A name without artwork gives a neutral framed placeholder.
QPixmap render(const QString& name, QSize size, qreal devicePixelRatio = 1.0);

// The picture as an icon, drawn only when something asks for it, at the size
// asked for, the same in every mode. Making it costs nothing: no icon plugin
// loads and no SVG is read until then.
QIcon icon(const QString& name);

}  // namespace pictures
