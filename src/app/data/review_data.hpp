#pragma once

// Remembers that the player has been asked for a rating, which happens once.
class ReviewData
{
public:
    void LoadData() { SaveInitialData(); }

    void SaveInitialData();

    int ReviewRequestShown() const { return _reviewRequestShown; }

    void SetReviewRequestShown(int shown);

    bool CanShowRequestReview() const { return _reviewRequestShown == 0; }

    void ShowRequestReview() { SetReviewRequestShown(1); }

private:
    int _reviewRequestShown = 0;
};
