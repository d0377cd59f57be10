// A screen as the screens' layer builds it (tests/fences/fences.cmake): it
// shows the record and leaves through Screen. With one of the PLANT_
// definitions it tries what only the rules and the shell may do: write a
// slot, change the record by a rule of its own, or reach the navigator.
#include "shell/Screen.h"
#include "state/Slots.h"

#if defined(PLANT_NAVIGATOR_HEADER)
#include "shell/Navigator.h"
#endif

class PlantedScreen : public Screen {
public:
    explicit PlantedScreen(Navigator& nav) : Screen(nav, ScreenId::Town) {
#if defined(PLANT_NAVIGATOR_CALL)
        nav.open(ScreenId::Status);
#endif
    }

    bool opening() override { return loadRecord(); }

    void goldClicked() {
#if defined(PLANT_SLOT_WRITE)
        record().vars[slot::Gold] = 99999;
#elif defined(PLANT_CHANGE_BY_HAND)
        change([](SaveData& r) { r.vars[slot::Gold] = 99999; });
#endif
        setWindowTitle(QString::number(record().vars[slot::Gold]));
        leave({Place::Status});
    }
};
