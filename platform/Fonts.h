#pragma once
// The screens name the Windows faces the series was designed with
// ("ＭＳ 明朝", "ＭＳ Ｐゴシック", ...). These resolve to the IPA fonts, which
// have the same metrics family: fixed-pitch faces stay fixed-pitch, so the
// full-width map symbols line up.
namespace fonts {
void install();
}
