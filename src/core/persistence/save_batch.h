#pragma once

/// While one exists, the saves that are asked for are made as one, at its end. Every frame is a batch, so that a game
/// killed between a price and its goods, or between two items of one reward, has saved both or neither.
class SaveBatch {
public:
    SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    ~SaveBatch();

    /// At once when no batch is open.
    static void Save();

private:
    SaveBatch* m_outer;
    bool m_isSaveDue = false;
};
