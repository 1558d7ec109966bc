using System.Collections.Generic;
using System.Collections.ObjectModel;

namespace Zelkor.Zeduva
{
    /// <summary>An author of comments; Remove takes the author out of the collection that holds it.</summary>
    [Shared]
    public partial class CommentAuthor : ICommentAuthor, IHeld<CommentAuthorCollection>
    {
        public CommentAuthor() => Comments = new CommentCollection(this);

        /// <summary>The collection that holds the author, or null.</summary>
        [field: Link]
        internal CommentAuthorCollection Owner { get; set; }

        CommentAuthorCollection IHeld<CommentAuthorCollection>.Owner { get => Owner; set => Owner = value; }

        [System.NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        public string Name { get; set; }

        public string Initials { get; set; }

        public ICommentCollection Comments { get; }

        public void Remove() => Owner?.Remove(this);
    }

    /// <summary>
    /// A presentation's comment authors, in the order they were added; the find methods match
    /// names and initials exactly.
    /// </summary>
    public partial class CommentAuthorCollection : HoldingCollection<ICommentAuthor, CommentAuthorCollection>, ICommentAuthorCollection,
                                                   IHolderOf
    {
        /// <summary>The presentation whose authors these are.</summary>
        internal IPresentation Presentation { get; set; }

        object IHolderOf.Holder => Presentation;

        public ICommentAuthor AddAuthor(string name, string initials)
        {
            var author = new CommentAuthor { Name = name, Initials = initials };
            Add(author);
            return author;
        }

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;

        public ICommentAuthor[] ToArray() => new List<ICommentAuthor>(this).ToArray();

        public ICommentAuthor[] FindByName(string name) => Find(a => a.Name == name);

        public ICommentAuthor[] FindByNameAndInitials(string name, string initials) =>
            Find(a => a.Name == name && a.Initials == initials);

        void ICommentAuthorCollection.Remove(ICommentAuthor author) => Remove(author);

        /// <summary>The comments of the authors by the slide each lies on, as they were when
        /// <see cref="CommentCollection.Edits"/> read `indexedAt` (a comment's slide is set once,
        /// when it is made), found again once any list of comments or authors changed since: each
        /// with the list that held it, its place there then, and the count of the comments taken
        /// out of that list since, by their places then (see <see cref="TakenBefore"/>).</summary>
        [System.NonSerialized] private Dictionary<ISlide, List<(Comment Comment, CommentCollection In, int At, int[] Taken)>> bySlide;
        [System.NonSerialized] private long indexedAt;

        /// <summary>Takes the comments on a slide that left the deck out of their authors' lists:
        /// a comment lies on its slide and goes with it. What it costs is what the slide held: the
        /// comments of the others are found once, while no list of comments changes but by these
        /// removals, and each comment's place now is its place then less the comments taken out
        /// before it since.</summary>
        internal void Left(ISlide slide)
        {
            if (bySlide == null || indexedAt != CommentCollection.Edits)
            {
                bySlide = new Dictionary<ISlide, List<(Comment, CommentCollection, int, int[])>>(ReferenceEqualityComparer.Instance);
                foreach (ICommentAuthor author in this)
                {
                    var comments = (CommentCollection)author.Comments;
                    int[] taken = null;
                    for (int i = 0; i < comments.Count; i++)
                        if (comments[i] is Comment { OnSlide: { } on } comment)
                        {
                            if (!bySlide.TryGetValue(on, out var listed)) bySlide.Add(on, listed = new List<(Comment, CommentCollection, int, int[])>(1));
                            listed.Add((comment, comments, i, taken ??= new int[comments.Count + 1]));
                        }
                }
            }
            if (bySlide.Remove(slide, out var gone))
                foreach (var (comment, held, at, taken) in gone)
                {
                    int now = at - TakenBefore(taken, at);
                    if (now >= held.Count || !ReferenceEquals(held[now], comment)) now = held.IndexOf(comment);
                    if (now < 0) continue;
                    held.RemoveAt(now);
                    Took(taken, at);
                }
            indexedAt = CommentCollection.Edits;
        }

        /// <summary>How many comments of a list were taken out from places before the one given,
        /// by the places they held when the list was found. `taken` keeps the counts as a binary
        /// indexed tree: its item i counts the comments taken from the places below i down to i
        /// less its lowest set bit, so that a count, like a comment taken, costs a step for each
        /// bit of the place.</summary>
        private static int TakenBefore(int[] taken, int at)
        {
            int count = 0;
            for (int i = at; i > 0; i -= i & -i) count += taken[i];
            return count;
        }

        /// <summary>Counts the comment at the place (as the list was found) as taken.</summary>
        private static void Took(int[] taken, int at)
        {
            for (int i = at + 1; i < taken.Length; i += i & -i) taken[i]++;
        }

        protected override void InsertItem(int index, ICommentAuthor item)
        {
            base.InsertItem(index, item);
            CommentCollection.Edited();
        }

        protected override void SetItem(int index, ICommentAuthor item)
        {
            base.SetItem(index, item);
            CommentCollection.Edited();
        }

        protected override void RemoveItem(int index)
        {
            base.RemoveItem(index);
            CommentCollection.Edited();
        }

        protected override void ClearItems()
        {
            base.ClearItems();
            CommentCollection.Edited();
        }

        /// <summary>Takes out every author who has no comment left.</summary>
        internal void KeepCommenting()
        {
            for (int i = Count - 1; i >= 0; --i)
                if (this[i].Comments.Count == 0) RemoveAt(i);
        }

        private ICommentAuthor[] Find(System.Predicate<ICommentAuthor> match)
        {
            var found = new List<ICommentAuthor>();
            foreach (ICommentAuthor author in this)
                if (match(author))
                    found.Add(author);
            return found.ToArray();
        }
    }
}
