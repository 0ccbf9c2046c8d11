// The test game page's scenario: the scenes it can show and what leads from one to another.
//
// A scenario is a small text file, one statement a line, '#' starts a comment:
//
//   first <scene>                          the scene shown at start (default: the first scene)
//   scene <name>                           starts a scene; the lines below describe it
//   anchor <x> <y>                         the anchor as a page point (default 140 220)
//   hide anchor-mark | page-icon           leaves out the location marks
//   mark <template>                        a fallback mark in place of the anchor mark (998 with its
//                                          dark bar and orange mark, the default)
//   region <index> [<template>]            a region's element (default its first template)
//   number <reader> <value> [tall|short]   a number in a reader's rectangle (default tall font)
//   board <204|256> [dim [<street>...]]    the board; "dim" dims it but for the listed streets
//   panel <player> [<street>...]           a player's panel row with the streets the player owns
//   trade <left|right> [<street>[*]...]    a trade dialog column; "*" marks a card
//   click <kind> <number|*> -> <scene>     kind: region, street, boardmark, player
//   after <milliseconds> -> <scene>        a timed change
//
// Readers: auction-price, auction-bid, game-over-tokens, game-over-score, and the white-on-black
// second places game-over-tokens-dark and game-over-score-dark.
#pragma once

#include <string>
#include <vector>

#include "framework/PixelGeometry.h"

enum class ClickTargetKind { Region, Street, BoardMark, Player };

// What a click falls on. number is -1 in a transition that takes any of its kind.
struct ClickTarget {
    ClickTargetKind kind = ClickTargetKind::Region;
    int number = 0;
};

bool operator==(const ClickTarget& a, const ClickTarget& b);
std::string DescribeClickTarget(const ClickTarget& target);

enum class NumberPlace {
    AuctionPrice,
    AuctionBid,
    GameOverTokens,
    GameOverScore,
    GameOverTokensDark,
    GameOverScoreDark,
};

// The two digit fonts of the glyph tables: 14 rows tall, and 10 rows tall.
enum class GlyphFont { Tall, Short };

struct SceneNumber {
    NumberPlace place = NumberPlace::AuctionPrice;
    unsigned value = 0;
    GlyphFont font = GlyphFont::Tall;
};

struct SceneRegion {
    int region = 0;
    int templateId = 0; // 0: the region's first template
};

struct SceneBoard {
    int reference = 0; // 0: no board
    bool dimmed = false;
    std::vector<int> highlighted; // streets left bright on a dimmed board
};

struct ScenePanelRow {
    int player = 1;
    std::vector<int> owned;
};

struct TradeCard {
    int street = 0;
    bool marked = false;
};

enum TradeSide { TradeLeft = 0, TradeRight = 1 };

struct TradeColumn {
    bool shown = false;
    std::vector<TradeCard> cards;
};

struct SceneTransition {
    ClickTarget target;
    std::string scene;
};

struct Scene {
    std::string name;
    PixelPoint anchor{140, 220};
    bool anchorMark = true; // the anchor mark with its dark bar and orange mark
    int fallbackMark = 0;   // a fallback mark placed so that it gives the anchor; 0 none
    bool pageIcon = true;
    std::vector<SceneRegion> regions;
    std::vector<SceneNumber> numbers;
    SceneBoard board;
    std::vector<ScenePanelRow> panelRows;
    TradeColumn trade[2];
    std::vector<SceneTransition> clicks;
    int timedDelayMs = 0; // 0: no timed change
    std::string timedScene;

    bool ShowsRegion(int region) const;
    // The scene that a click on the target leads to, or nullptr when the click is unknown here.
    const std::string* TransitionFor(const ClickTarget& target) const;
};

bool IsFallbackMark(int templateId);
// Where the mark's centre stands for the anchor: on it for an anchor mark, else where a hit gives
// the anchor with the offset of the mark's fallback row.
PixelPoint LocationMarkCentre(PixelPoint anchor, int templateId);
// The mark the scene is located by: its fallback mark, else the anchor mark (0 when hidden).
int LocationMarkOf(const Scene& scene);

struct Scenario {
    std::string firstScene;
    std::vector<Scene> scenes;

    const Scene* Find(const std::string& name) const;
};

struct ScenarioParseResult {
    bool ok = false;
    int line = 0; // the line of the error, 0 when it concerns the whole file
    std::string message;
    Scenario scenario;
};

ScenarioParseResult ParseScenario(const std::string& text);
