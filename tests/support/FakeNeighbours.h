#pragma once

#include "engine/Neighbours.h"
#include "engine/Session.h"
#include "forms/Form.h"
#include "forms/Label.h"

#include <QStringList>

#include <memory>

namespace testsupport {

// Stands in for the hot spots and the question bar around the desktop form while it lives: each
// hot-spot procedure only notes its name in calls(), and the bar is a plain window of the bar's
// size with its two labels; its list label shows the whole list of unsolved questions.
class FakeNeighbours {
public:
    FakeNeighbours() : m_bar(std::make_unique<forms::Form>(QStringLiteral("FrmTm"))) {
        m_bar->move(0, 0, 4980, 3630);
        m_unit = new forms::Label(m_bar.get(), QStringLiteral("LblUnit"));
        m_biao = new forms::Label(m_bar.get(), QStringLiteral("LblBiao"));
        engine::Neighbours& n = engine::neighbours();
        n.ToolCSH = recorder(QStringLiteral("ToolCSH"));
        n.frmCsh = recorder(QStringLiteral("frmCsh"));
        n.MenuCSH = recorder(QStringLiteral("MenuCSH"));
        n.CtrlCSH = recorder(QStringLiteral("CtrlCSH"));
        n.HuiRenwuCSH = recorder(QStringLiteral("HuiRenwuCSH"));
        n.systemMenu = recorder(QStringLiteral("systemMenu"));
        n.frmTm = [this] { return m_bar.get(); };
        n.showUnsolvedList = [this] { m_unit->setCaption(engine::unsolvedList()); };
        n.LblBiao = [this] { return m_biao; };
    }
    ~FakeNeighbours() { engine::neighbours() = {}; }
    FakeNeighbours(const FakeNeighbours&) = delete;
    FakeNeighbours& operator=(const FakeNeighbours&) = delete;

    QStringList& calls() { return m_calls; }
    forms::Form& bar() { return *m_bar; }
    forms::Label& LblUnit() { return *m_unit; }
    forms::Label& LblBiao() { return *m_biao; }

private:
    std::function<void()> recorder(const QString& name) {
        return [this, name] { m_calls += name; };
    }

    std::unique_ptr<forms::Form> m_bar;
    forms::Label* m_unit;
    forms::Label* m_biao;
    QStringList m_calls;
};

} // namespace testsupport
