#pragma once
// The screens name the Windows faces the series was designed with
// ("ＭＳ 明朝", "ＭＳ Ｐゴシック", ...). They resolve to the IPA fonts, which
// share their metrics: fixed-pitch faces stay fixed-pitch, so the
// full-width map symbols line up. The game carries its own cut of each IPA
// face, holding the characters it prints, and draws from it first.
#include <QFont>
#include <QString>
#include <QStringList>

#include <thread>

class QWidget;

namespace fonts {

// Finds the game's cuts of the faces and installs the substitutions and the
// application's default face.
void install();
// Registers the game's cuts of the faces and reads the desktop's list of
// fonts on a thread of its own, which the application joins before it goes.
// Both are the longest steps before the first screen can draw its text, and
// nothing needs them sooner: the first screen is built meanwhile on the main
// thread, which waits for the cuts where it first asks for a face below
// (families, messages, applyTo) and for the list at its first text. The list
// is one for every thread.
std::jthread readListAside();
// The families that stand for a face name, whatever the language (the
// fortress's map keeps its fixed pitch): the game's cut of the installed
// face, then the installed face for any character the cut lacks; the name
// itself when it needs no substitute.
QStringList families(const QString& family);
// The face of the game's messages, which its message boxes use too.
QFont messages();
// Gives every widget under `root` whose design names a Windows face its
// families (above) directly; a name Qt has to search for costs a third of
// the start-up. Applied again after a change of language, it follows the
// faces of the language now in use.
void applyTo(QWidget* root);

// The fixed-pitch faces' Latin letters look typed on a typewriter: a
// language written in Latin letters shows the designs' "ＭＳ 明朝" and
// "ＭＳ ゴシック" in the proportional face of the same family instead, whose
// Latin is a book face. Japanese keeps the fixed-pitch faces (the map keeps
// its own, see families).
void useProportionalFaces(bool on);

}  // namespace fonts
