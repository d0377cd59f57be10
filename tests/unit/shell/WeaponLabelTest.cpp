// The weapon's name wraps between its words, never inside one nor inside
// its parenthesis, on both screens that show it, and fits its label.
#include "LabelFit.h"
#include "TestApp.h"
#include "app/ScreenFactory.h"
#include "rules/WeaponName.h"
#include "shell/Language.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"
#include "shell/Texts.h"
#include "shell/WeaponLabel.h"
#include "state/Slots.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>
#include <set>

namespace {

// The lines a word-wrapping label lays its text out in.
QStringList shownLines(const QLabel* label) {
    QTextDocument doc;
    doc.setDefaultFont(label->font());
    doc.setDocumentMargin(0);
    doc.setPlainText(label->text());
    doc.setTextWidth(label->contentsRect().width());
    doc.documentLayout()->documentSize();  // lays the text out
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (int i = 0; i < b.layout()->lineCount(); ++i) {
            const QTextLine line = b.layout()->lineAt(i);
            lines << b.text().mid(line.textStart(), line.textLength()).trimmed();
        }
    return lines;
}

// The tier whose word is longest in list `word`.
int32_t longestTier(int word) {
    int32_t best = 0;
    for (int32_t t = 0; !weapon::wordAt(word, t).empty(); ++t)
        if (weapon::wordAt(word, t).size() > weapon::wordAt(word, best).size()) best = t;
    return best;
}

}  // namespace

TEST(WeaponLabel, BreaksBetweenWordsNeverInsideOne) {
    ASSERT_TRUE(testApp());
    std::vector<std::string> names;
    const int32_t plain[weapon::WordCount] = {0, 0, 0, 0, 0};
    names.push_back(weapon::nameOf(plain));  // short: one line as it is
    int32_t longest[weapon::WordCount];
    for (int w = 0; w < weapon::WordCount; ++w) longest[w] = longestTier(w);
    for (int32_t grade = 0; !weapon::wordAt(weapon::WordCount - 1, grade).empty(); ++grade) {
        longest[weapon::WordCount - 1] = grade;
        names.push_back(weapon::nameOf(longest));
    }
    Navigator nav("/nonexistent", createScreen);
    for (ScreenId id : {ScreenId::Status, ScreenId::Battle}) {
        std::unique_ptr<Screen> screen(createScreen(id, nav));
        auto* label = screen->findChild<QLabel*>(QStringLiteral("武器表示"));
        ASSERT_TRUE(label);
        for (const std::string& name : names) {
            const std::string where = screenName(id).toStdString() + ": " + name;
            showWeaponName(label, QString::fromStdString(name));
            QString joined = label->text();
            EXPECT_EQ(joined.remove(u'\n').toStdString(), name) << where;
            const QStringList lines = shownLines(label);
            ASSERT_FALSE(lines.isEmpty()) << where;
            // Every line ends where a word of the name ends.
            std::set<qsizetype> wordEnds;
            qsizetype end = 0;
            for (const std::string& part : weapon::partsOf(name))
                wordEnds.insert(end += QString::fromStdString(part).size());
            end = 0;
            for (const QString& line : lines)
                EXPECT_TRUE(wordEnds.count(end += line.size()))
                    << where << ": a line ends inside a word: " << line.toStdString();
            const QString& last = lines.last();
            EXPECT_TRUE(last.endsWith(u')') && last.contains(u'('))
                << where << ": the last line is " << last.toStdString();
            for (const QString& line : lines.mid(0, lines.size() - 1)) EXPECT_FALSE(line.contains(u'(')) << where;
            if (name == names.front()) {
                EXPECT_EQ(lines.size(), 1) << where;
            }
            EXPECT_EQ(labelCutOff(label), QString()) << where;
        }
    }
}

namespace {

// The weapon named from these tiers, in the language installed, as the
// screens show it.
QString shownName(const int32_t (&tiers)[weapon::WordCount]) {
    SaveData record;
    for (int w = 0; w < weapon::WordCount; ++w) record.vars[size_t(slot::WeaponWordFirst + w)] = tiers[w];
    return texts::show(weapon::weaponName(record));
}

// The tier of list `word` whose word the label draws widest in the language installed.
int32_t widestTier(int word, const QFontMetricsF& metrics) {
    const std::string context = "weapon" + std::to_string(word + 1);
    const auto width = [&](int32_t t) {
        return metrics.horizontalAdvance(texts::name(context.c_str(), weapon::wordAt(word, t)));
    };
    int32_t best = 0;
    for (int32_t t = 0; !weapon::wordAt(word, t).empty(); ++t)
        if (width(t) > width(best)) best = t;
    return best;
}

}  // namespace

// The longest names, in each language, show whole on both screens: the
// label lays the name out in exactly the lines it was given (none broken
// again because the drawing font is wider than the measuring one), and they
// fit its height.
TEST(WeaponLabel, TheWidestNamesShowWholeInEveryLanguage) {
    ASSERT_TRUE(testApp());
    Navigator nav("/nonexistent", createScreen);
    for (Language language : {Language::Japanese, Language::English}) {
        language::install(language);
        for (ScreenId id : {ScreenId::Status, ScreenId::Battle}) {
            std::unique_ptr<Screen> screen(createScreen(id, nav));
            auto* label = screen->findChild<QLabel*>(QStringLiteral("武器表示"));
            ASSERT_TRUE(label);
            label->ensurePolished();
            const QFontMetricsF metrics(label->font());
            int32_t widest[weapon::WordCount];
            for (int w = 0; w < weapon::WordCount; ++w) widest[w] = widestTier(w, metrics);
            for (int32_t grade = 0; !weapon::wordAt(weapon::WordCount - 1, grade).empty(); ++grade) {
                widest[weapon::WordCount - 1] = grade;
                const QString name = shownName(widest);
                const std::string where = language::code(language).toStdString() + ", " + screenName(id).toStdString() +
                                          ": " + name.toStdString();
                showWeaponName(label, name);
                // Wrapped in the label's box, the name takes no more height
                // than its own lines unwrapped.
                const QFontMetrics drawn = label->fontMetrics();
                const int flags = Qt::TextWordWrap | int(label->alignment());
                const int wrapped = drawn.boundingRect(label->contentsRect(), flags, label->text()).height();
                const int given = drawn.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, label->text()).height();
                EXPECT_EQ(wrapped, given)
                    << where << ": the label breaks \"" << label->text().toStdString() << "\" again";
                EXPECT_EQ(labelCutOff(label), QString()) << where;
            }
        }
    }
    language::install(Language::Japanese);
}
