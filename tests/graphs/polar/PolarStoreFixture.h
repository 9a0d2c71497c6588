#pragma once
#include "graphs/polar/store/PolarCurveStore.h"
#include "support/FakeLanguageTexts.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// What a painter saw of the store at each drawing stage of a repaint.
class RecordingPainter : public PolarGraphPainter
{
public:
    struct Stage
    {
        bool beneathCurves;
        int historyPosition;
        float autoReference;
        bool newData;
        float rMax;
    };

    void PaintBeneathCurves(PolarCurveStore& store) override { Record(true, store); }
    void PaintCurves(PolarCurveStore& store) override { Record(false, store); }
    int Repaints() const { return static_cast<int>(stages.size()) / 2; }

    std::vector<Stage> stages;

private:
    void Record(bool beneath, const PolarCurveStore& store)
    {
        stages.push_back({beneath, store.HistoryPosition(), store.Reference(), store.Settings().NewData, store.RMax()});
    }
};

// A store with a recording painter and the property names it announced, in order.
class PolarStoreFixture : public ::testing::Test
{
protected:
    PolarStoreFixture()
    {
        store.SetPainter(&painter);
        QObject::connect(&store, &PolarCurveStore::PropertyAnnounced,
                         [this](const QString& name) { announced << name; });
    }

    // Curve 0 as the engine writes it: the angles -90..90, enabled, and shown as the results
    // window shows it.
    void WriteVertical(const std::function<float(int)>& level, bool permanent = true)
    {
        for (int a = -90; a <= 90; ++a)
            store.SetCurves(0, a, level(a));
        store.SetCurveEnabled(0, true);
        store.SetCurveVisible(0, true);
        store.SetCurvePermanent(0, permanent);
    }

    void ShowVerticalSpan()
    {
        store.SetAngleRange(180);
        store.SetAngleMin(-90);
        painter.stages.clear();
        announced.clear();
    }

    FakeLanguageTexts texts;
    PolarCurveStore store{texts};
    RecordingPainter painter;
    QStringList announced;
};
