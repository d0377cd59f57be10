#pragma once
// The screens name the Windows faces the series was designed with
// ("ＭＳ 明朝", "ＭＳ Ｐゴシック", ...). They resolve to the IPA fonts, which
// share their metrics: fixed-pitch faces stay fixed-pitch, so the
// full-width map symbols line up.
#include <QFont>
#include <QString>

class QWidget;

namespace fonts {

// Installs the substitutions and the application's default face.
void install();
// The installed face that stands for a face name (the name itself when it
// needs no substitute).
QString face(const QString& family);
// The face of the game's messages, which its message boxes use too.
QFont messages();
// Gives every widget under `root` whose design names a Windows face the
// installed face directly; a name Qt has to search for costs a third of
// the start-up.
void applyTo(QWidget* root);

}  // namespace fonts
