#include "tests/gamepage/Scenario.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "game/RegionIndex.h"
#include "screen/BoardTables.h"
#include "screen/LocationFacts.h"

namespace
{

const FallbackMarks* FallbackRowOf(int templateId)
{
    for (const FallbackMarks& row : FallbackMarkTable) {
        for (int i = 0; i < row.count; ++i) {
            if (row.templates[i] == templateId)
                return &row;
        }
    }
    return nullptr;
}

constexpr int LongestTimedChangeMs = 3600 * 1000;

struct PlaceName {
    const char* name;
    NumberPlace place;
};

constexpr PlaceName PlaceNames[] = {
    {"auction-price", NumberPlace::AuctionPrice},
    {"auction-bid", NumberPlace::AuctionBid},
    {"game-over-tokens", NumberPlace::GameOverTokens},
    {"game-over-score", NumberPlace::GameOverScore},
    {"game-over-tokens-dark", NumberPlace::GameOverTokensDark},
    {"game-over-score-dark", NumberPlace::GameOverScoreDark},
};

struct TargetKindName {
    const char* name;
    ClickTargetKind kind;
    int lowest;
    int highest;
};

constexpr TargetKindName TargetKindNames[] = {
    {"region", ClickTargetKind::Region, 0, RegionCount - 1},
    {"street", ClickTargetKind::Street, 0, BoardStreetCount - 1},
    {"boardmark", ClickTargetKind::BoardMark, 0, BoardStreetCount - 1},
    {"player", ClickTargetKind::Player, 2, 4},
};

std::vector<std::string> SplitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line.substr(0, line.find('#')));
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// A whole word of decimal digits within [lowest, highest].
bool ParseNumber(const std::string& word, long lowest, long highest, long& value)
{
    if (word.empty() || word.size() > 10)
        return false;
    for (char c : word) {
        if (c < '0' || c > '9')
            return false;
    }
    errno = 0;
    long parsed = std::strtol(word.c_str(), nullptr, 10);
    if (errno != 0 || parsed < lowest || parsed > highest)
        return false;
    value = parsed;
    return true;
}

class Parser
{
public:
    ScenarioParseResult Run(const std::string& text)
    {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            ++m_line;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::vector<std::string> words = SplitWords(line);
            if (!words.empty() && !Statement(words))
                return m_result;
        }
        m_line = 0;
        if (!CheckWhole())
            return m_result;
        m_result.ok = true;
        return m_result;
    }

private:
    bool Fail(const std::string& message)
    {
        m_result.ok = false;
        m_result.line = m_line;
        m_result.message = message;
        return false;
    }

    Scene* Current() { return m_result.scenario.scenes.empty() ? nullptr : &m_result.scenario.scenes.back(); }

    bool Statement(const std::vector<std::string>& words)
    {
        const std::string& keyword = words[0];
        if (keyword == "first")
            return First(words);
        if (keyword == "scene")
            return StartScene(words);
        if (!Current())
            return Fail("\"" + keyword + "\" before the first \"scene\"");
        if (keyword == "anchor")
            return Anchor(words);
        if (keyword == "hide")
            return Hide(words);
        if (keyword == "mark")
            return Mark(words);
        if (keyword == "region")
            return Region(words);
        if (keyword == "number")
            return Number(words);
        if (keyword == "board")
            return Board(words);
        if (keyword == "panel")
            return Panel(words);
        if (keyword == "trade")
            return Trade(words);
        if (keyword == "click")
            return Click(words);
        if (keyword == "after")
            return After(words);
        return Fail("unknown statement \"" + keyword + "\"");
    }

    bool First(const std::vector<std::string>& words)
    {
        if (words.size() != 2)
            return Fail("\"first\" takes one scene name");
        if (!m_result.scenario.firstScene.empty())
            return Fail("\"first\" given twice");
        m_result.scenario.firstScene = words[1];
        m_firstLine = m_line;
        return true;
    }

    bool StartScene(const std::vector<std::string>& words)
    {
        if (words.size() != 2)
            return Fail("\"scene\" takes one name");
        if (m_result.scenario.Find(words[1]))
            return Fail("scene \"" + words[1] + "\" is defined twice");
        Scene scene;
        scene.name = words[1];
        m_result.scenario.scenes.push_back(scene);
        return true;
    }

    bool Anchor(const std::vector<std::string>& words)
    {
        long x = 0;
        long y = 0;
        if (words.size() != 3 || !ParseNumber(words[1], 0, 4000, x) || !ParseNumber(words[2], 0, 4000, y))
            return Fail("\"anchor\" takes two numbers from 0 to 4000");
        Current()->anchor = PixelPoint{static_cast<int>(x), static_cast<int>(y)};
        return true;
    }

    bool Hide(const std::vector<std::string>& words)
    {
        if (words.size() == 2 && words[1] == "anchor-mark")
            Current()->anchorMark = false;
        else if (words.size() == 2 && words[1] == "page-icon")
            Current()->pageIcon = false;
        else
            return Fail("\"hide\" takes anchor-mark or page-icon");
        return true;
    }

    bool Mark(const std::vector<std::string>& words)
    {
        long mark = 0;
        if (words.size() != 2 || !ParseNumber(words[1], 1, 65535, mark) || !IsFallbackMark(static_cast<int>(mark)))
            return Fail("\"mark\" takes a fallback mark template");
        Current()->fallbackMark = static_cast<int>(mark);
        Current()->anchorMark = false;
        return true;
    }

    bool Region(const std::vector<std::string>& words)
    {
        long region = 0;
        long templateId = 0;
        if (words.size() < 2 || words.size() > 3 || !ParseNumber(words[1], 0, RegionCount - 1, region))
            return Fail("\"region\" takes a region index from 0 to 59 and optionally a template number");
        if (words.size() == 3 && !ParseNumber(words[2], 1, 65535, templateId))
            return Fail("bad template number \"" + words[2] + "\"");
        for (const SceneRegion& shown : Current()->regions) {
            if (shown.region == region)
                return Fail("region " + words[1] + " is shown twice in one scene");
        }
        Current()->regions.push_back(SceneRegion{static_cast<int>(region), static_cast<int>(templateId)});
        return true;
    }

    bool Number(const std::vector<std::string>& words)
    {
        if (words.size() < 3 || words.size() > 4)
            return Fail("\"number\" takes a reader, a value and optionally tall or short");
        SceneNumber number;
        bool known = false;
        for (const PlaceName& name : PlaceNames) {
            if (words[1] == name.name) {
                number.place = name.place;
                known = true;
            }
        }
        if (!known)
            return Fail("unknown number reader \"" + words[1] + "\"");
        long value = 0;
        if (!ParseNumber(words[2], 0, 999999999, value))
            return Fail("a number's value is a whole number from 0 to 999999999");
        number.value = static_cast<unsigned>(value);
        if (words.size() == 4) {
            if (words[3] == "tall")
                number.font = GlyphFont::Tall;
            else if (words[3] == "short")
                number.font = GlyphFont::Short;
            else
                return Fail("a number's font is tall or short");
        }
        for (const SceneNumber& shown : Current()->numbers) {
            if (shown.place == number.place)
                return Fail("reader \"" + words[1] + "\" is given twice in one scene");
        }
        Current()->numbers.push_back(number);
        return true;
    }

    bool Streets(const std::vector<std::string>& words, size_t from, std::vector<int>& streets)
    {
        for (size_t i = from; i < words.size(); ++i) {
            long street = 0;
            if (!ParseNumber(words[i], 0, BoardStreetCount - 1, street))
                return Fail("a street is a number from 0 to 21, not \"" + words[i] + "\"");
            streets.push_back(static_cast<int>(street));
        }
        return true;
    }

    bool Board(const std::vector<std::string>& words)
    {
        Scene& scene = *Current();
        if (scene.board.reference != 0)
            return Fail("\"board\" given twice in one scene");
        for (int reference : ReferenceBoards) {
            if (words.size() >= 2 && words[1] == std::to_string(reference))
                scene.board.reference = reference;
        }
        if (scene.board.reference == 0) {
            return Fail("\"board\" takes the reference " + std::to_string(ReferenceBoards[0]) + " or " +
                        std::to_string(ReferenceBoards[1]));
        }
        if (words.size() == 2)
            return true;
        if (words[2] != "dim")
            return Fail("after the board's reference only \"dim\" and streets may follow");
        scene.board.dimmed = true;
        return Streets(words, 3, scene.board.highlighted);
    }

    bool Panel(const std::vector<std::string>& words)
    {
        long player = 0;
        if (words.size() < 2 || !ParseNumber(words[1], 1, 4, player))
            return Fail("\"panel\" takes a player from 1 to 4 and the streets the player owns");
        for (const ScenePanelRow& row : Current()->panelRows) {
            if (row.player == player)
                return Fail("player " + words[1] + "'s panel row is given twice");
        }
        ScenePanelRow row;
        row.player = static_cast<int>(player);
        if (!Streets(words, 2, row.owned))
            return false;
        Current()->panelRows.push_back(row);
        return true;
    }

    bool Trade(const std::vector<std::string>& words)
    {
        if (words.size() < 2 || (words[1] != "left" && words[1] != "right"))
            return Fail("\"trade\" takes left or right and the cards of that column");
        TradeColumn& column = Current()->trade[words[1] == "left" ? TradeLeft : TradeRight];
        if (column.shown)
            return Fail("trade column " + words[1] + " is given twice");
        column.shown = true;
        for (size_t i = 2; i < words.size(); ++i) {
            std::string word = words[i];
            TradeCard card;
            if (!word.empty() && word.back() == '*') {
                card.marked = true;
                word.pop_back();
            }
            long street = 0;
            if (!ParseNumber(word, 0, BoardStreetCount - 1, street))
                return Fail("a trade card is a street from 0 to 21, optionally with '*', not \"" + words[i] + "\"");
            card.street = static_cast<int>(street);
            column.cards.push_back(card);
        }
        return true;
    }

    bool Arrow(const std::vector<std::string>& words, size_t at)
    {
        if (words.size() != at + 2 || words[at] != "->")
            return Fail("\"" + words[0] + "\" ends with -> and a scene name");
        m_references.emplace_back(words[at + 1], m_line);
        return true;
    }

    bool Click(const std::vector<std::string>& words)
    {
        if (words.size() < 3)
            return Fail("\"click\" takes a kind, a number or *, -> and a scene name");
        const TargetKindName* kind = nullptr;
        for (const TargetKindName& name : TargetKindNames) {
            if (words[1] == name.name)
                kind = &name;
        }
        if (!kind)
            return Fail("unknown click kind \"" + words[1] + "\" (region, street, boardmark or player)");
        ClickTarget target{kind->kind, -1};
        long number = 0;
        if (words[2] == "*" && kind->kind != ClickTargetKind::Region)
            target.number = -1;
        else if (ParseNumber(words[2], kind->lowest, kind->highest, number))
            target.number = static_cast<int>(number);
        else
            return Fail("\"" + words[2] + "\" is no " + words[1] + " here");
        if (!Arrow(words, 3))
            return false;
        for (const SceneTransition& given : Current()->clicks) {
            if (given.target == target)
                return Fail("this click is given twice in one scene");
        }
        Current()->clicks.push_back(SceneTransition{target, words[4]});
        return true;
    }

    bool After(const std::vector<std::string>& words)
    {
        long delay = 0;
        if (words.size() < 2 || !ParseNumber(words[1], 1, LongestTimedChangeMs, delay))
            return Fail("\"after\" takes milliseconds from 1 to 3600000, -> and a scene name");
        if (Current()->timedDelayMs != 0)
            return Fail("a scene has one timed change at most");
        if (!Arrow(words, 2))
            return false;
        Current()->timedDelayMs = static_cast<int>(delay);
        Current()->timedScene = words[3];
        return true;
    }

    bool CheckWhole()
    {
        Scenario& scenario = m_result.scenario;
        if (scenario.scenes.empty())
            return Fail("the scenario has no scene");
        for (const auto& reference : m_references) {
            if (!scenario.Find(reference.first)) {
                m_line = reference.second;
                return Fail("no scene \"" + reference.first + "\"");
            }
        }
        if (scenario.firstScene.empty())
            scenario.firstScene = scenario.scenes.front().name;
        else if (!scenario.Find(scenario.firstScene)) {
            m_line = m_firstLine;
            return Fail("no scene \"" + scenario.firstScene + "\"");
        }
        return true;
    }

    ScenarioParseResult m_result;
    int m_line = 0;
    int m_firstLine = 0;
    std::vector<std::pair<std::string, int>> m_references;
};

} // namespace

bool operator==(const ClickTarget& a, const ClickTarget& b)
{
    return a.kind == b.kind && a.number == b.number;
}

std::string DescribeClickTarget(const ClickTarget& target)
{
    for (const TargetKindName& name : TargetKindNames) {
        if (name.kind == target.kind)
            return std::string(name.name) + " " + (target.number < 0 ? "*" : std::to_string(target.number));
    }
    return "nothing";
}

bool Scene::ShowsRegion(int region) const
{
    for (const SceneRegion& shown : regions) {
        if (shown.region == region)
            return true;
    }
    return false;
}

const std::string* Scene::TransitionFor(const ClickTarget& target) const
{
    for (const SceneTransition& transition : clicks) {
        if (transition.target == target)
            return &transition.scene;
    }
    for (const SceneTransition& transition : clicks) {
        if (transition.target.kind == target.kind && transition.target.number == -1)
            return &transition.scene;
    }
    return nullptr;
}

const Scene* Scenario::Find(const std::string& name) const
{
    for (const Scene& scene : scenes) {
        if (scene.name == name)
            return &scene;
    }
    return nullptr;
}

ScenarioParseResult ParseScenario(const std::string& text)
{
    return Parser().Run(text);
}

bool IsFallbackMark(int templateId)
{
    return FallbackRowOf(templateId) != nullptr;
}

PixelPoint LocationMarkCentre(PixelPoint anchor, int templateId)
{
    const FallbackMarks* row = FallbackRowOf(templateId);
    if (!row)
        return anchor;
    return {anchor.x - row->anchorFromHit.x, anchor.y - row->anchorFromHit.y};
}

int LocationMarkOf(const Scene& scene)
{
    if (scene.fallbackMark)
        return scene.fallbackMark;
    return scene.anchorMark ? IDB_ANCHOR_MARK_1 : 0;
}
