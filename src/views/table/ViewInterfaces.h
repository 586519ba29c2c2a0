#pragma once

namespace tg
{

struct Card;
struct Monument;
struct MonumentFace;
struct MonumentStep;

// What a view shows, as the help pop-up asks for it.

class ICardView
{
public:
    virtual const Card* card() const = 0;
    virtual void SetCard(const Card* p_card) = 0;

protected:
    ~ICardView() = default;
};

class IMonumentStepView
{
public:
    virtual const MonumentStep* monumentStep() const = 0;
    virtual const Monument* monument() const = 0;

protected:
    ~IMonumentStepView() = default;
};

class IMonumentPowerView
{
public:
    virtual const MonumentFace* monumentFace() const = 0;

protected:
    ~IMonumentPowerView() = default;
};

} // namespace tg
