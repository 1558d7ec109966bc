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

        /// <summary>Takes the comments on a slide that left the deck out of their authors' lists:
        /// a comment lies on its slide and goes with it.</summary>
        internal void Left(ISlide slide)
        {
            foreach (ICommentAuthor author in this)
            {
                var comments = (CommentCollection)author.Comments;
                for (int i = comments.Count - 1; i >= 0; --i)
                    if (comments[i] is Comment comment && ReferenceEquals(comment.OnSlide, slide)) comments.RemoveAt(i);
            }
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
