#pragma once
// A left click in the middle of a widget, delivered as the platform would
// deliver a real one (press, then release if the press left it standing).
class QWidget;

void clickCentre(QWidget* target);
