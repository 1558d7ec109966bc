using System;
using System.Collections;
using System.Collections.Generic;

namespace Zelkor.Zeduva
{
    /// <summary>The user metadata of a presentation, a slide or a shape: its tags, and its custom XML
    /// parts where the owner has some. It lies where its owner lies, and its tags and parts with it.</summary>
    public partial class CustomData : ICustomData, IPart
    {
        public CustomData()
        {
            Tags = new TagCollection { Owner = this };
            CustomXmlParts = new CustomXmlPartCollection { Owner = this };
        }

        /// <summary>The presentation, slide or shape whose data this is, or null.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public ITagCollection Tags { get; }

        public ICustomXmlPartCollection CustomXmlParts { get; }
    }
}

namespace Zelkor.Zeduva
{
    /// <summary>Tags in the order they were added; enumerating yields the names.</summary>
    public partial class TagCollection : ITagCollection, IPart
    {
        /// <summary>The custom data that holds the tags, or null.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        private readonly List<KeyValuePair<string, string>> tags = new List<KeyValuePair<string, string>>();

        /// <summary>The index of the tag.</summary>
        public int Add(string name, string value)
        {
            tags.Add(new KeyValuePair<string, string>(name, value));
            return tags.Count - 1;
        }

        public void Remove(string name)
        {
            int index = IndexOfName(name);
            if (index >= 0) tags.RemoveAt(index);
        }

        /// <summary>The index of the first tag of that name, or -1.</summary>
        public int IndexOfName(string name) => tags.FindIndex(tag => tag.Key == name);

        public void RemoveAt(int index) => tags.RemoveAt(index);

        public void Clear() => tags.Clear();

        public string GetValueByIndex(int index) => tags[index].Value;

        public string GetNameByIndex(int index) => tags[index].Key;

        public string[] GetNamesOfTags() => tags.ConvertAll(tag => tag.Key).ToArray();

        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;

        public int Count => tags.Count;

        public bool IsSynchronized => false;

        public object SyncRoot => this;

        public void CopyTo(Array array, int index)
        {
            foreach (var tag in tags) array.SetValue(tag.Key, index++);
        }

        public IEnumerator GetEnumerator()
        {
            foreach (var tag in tags) yield return tag.Key;
        }
    }
}
