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
        /// when it is made), found again once any list of comments or authors changed since.</summary>
        [System.NonSerialized] private Dictionary<ISlide, List<Comment>> bySlide;
        [System.NonSerialized] private long indexedAt;

        /// <summary>Takes the comments on a slide that left the deck out of their authors' lists:
        /// a comment lies on its slide and goes with it. What it costs is what the slide held: the
        /// comments of the others are found once, while no list of comments changes but by these
        /// removals.</summary>
        internal void Left(ISlide slide)
        {
            if (bySlide == null || indexedAt != CommentCollection.Edits)
            {
                bySlide = new Dictionary<ISlide, List<Comment>>(ReferenceEqualityComparer.Instance);
                foreach (ICommentAuthor author in this)
                    foreach (IComment item in author.Comments)
                        if (item is Comment { OnSlide: { } on } comment)
                        {
                            if (!bySlide.TryGetValue(on, out var listed)) bySlide.Add(on, listed = new List<Comment>(1));
                            listed.Add(comment);
                        }
            }
            if (bySlide.Remove(slide, out var comments))
                foreach (var comment in comments)
                {
                    // Found from the end, where the comments on the last slides are.
                    var held = (CommentCollection)comment.Author?.Comments;
                    for (int i = (held?.Count ?? 0) - 1; i >= 0; --i)
                        if (ReferenceEquals(held[i], comment))
                        {
                            held.RemoveAt(i);
                            break;
                        }
                }
            indexedAt = CommentCollection.Edits;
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
