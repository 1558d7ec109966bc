using System.Collections.Generic;
using System.Collections.ObjectModel;

namespace Zelkor.Zeduva
{
    /// <summary>An author of comments; Remove takes the author out of the collection that holds it.</summary>
    public partial class CommentAuthor : ICommentAuthor
    {
        public CommentAuthor() => Comments = new CommentCollection(this);

        /// <summary>The collection that holds the author, or null.</summary>
        internal CommentAuthorCollection Owner { get; set; }

        public string Name { get; set; }

        public string Initials { get; set; }

        public ICommentCollection Comments { get; }

        public void Remove() => Owner?.Remove(this);
    }

    /// <summary>
    /// A presentation's comment authors, in the order they were added; the find methods match
    /// names and initials exactly.
    /// </summary>
    public partial class CommentAuthorCollection : Collection<ICommentAuthor>, ICommentAuthorCollection
    {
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

        protected override void InsertItem(int index, ICommentAuthor item)
        {
            base.InsertItem(index, item);
            if (item is CommentAuthor author) author.Owner = this;
        }

        protected override void RemoveItem(int index)
        {
            if (this[index] is CommentAuthor author && author.Owner == this) author.Owner = null;
            base.RemoveItem(index);
        }

        protected override void ClearItems()
        {
            foreach (var item in this)
                if (item is CommentAuthor author && author.Owner == this) author.Owner = null;
            base.ClearItems();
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
