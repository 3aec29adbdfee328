#pragma once
// The utility window's verifyroms tab: a -verifyroms output regrouped by the
// ticked results into a text file.

#include <QObject>

namespace Ui {
class UtilityWindow;
}

namespace vorlane {

class UtilityToolFrame;

class VerifyromsConverterController : public QObject {
    Q_OBJECT
public:
    VerifyromsConverterController(Ui::UtilityWindow& form, UtilityToolFrame& frame, QObject* parent = nullptr);

    void convert();
    void clearStatus();

private:
    Ui::UtilityWindow& m_ui;
    UtilityToolFrame& m_frame;
};

}  // namespace vorlane
