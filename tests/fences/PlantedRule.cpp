// A rule as the rules' layer builds it (tests/fences/fences.cmake), and with
// one of the PLANT_ definitions the reach that the layer must refuse: Qt,
// platform/, a screen, or a global of platform/ declared by hand.
#include "rules/Dice.h"
#include "state/SaveData.h"

#if defined(PLANT_QT)
#include <QString>
#elif defined(PLANT_PLATFORM)
#include "platform/Rng.h"
#elif defined(PLANT_SCREEN)
#include "screens/battle/BattleScreen.h"
#elif defined(PLANT_GLOBAL)
class Rng {
public:
    static Rng& shared();
    double rnd();
};
#endif

int plantedRule(const SaveData& record, const Dice& dice) {
#if defined(PLANT_GLOBAL)
    if (Rng::shared().rnd() < 0.5) return 0;
#endif
    return record.vars[0] + dice.die(6);
}

int main() {
    const SaveData record;
    const Dice dice([] { return 0.5; });
    return plantedRule(record, dice) == 4 ? 0 : 1;
}
