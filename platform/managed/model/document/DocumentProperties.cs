using System;
using System.Collections.Generic;
using System.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>A document's built-in properties and its named custom values; a presentation's lie
    /// in it, a copy in none.</summary>
    public partial class DocumentProperties : IDocumentProperties, IPart
    {
        /// <summary>The presentation whose properties these are, which tells them (never saved
        /// with them: a sealed deck writes its properties alone in the clear).</summary>
        [field: NonSerialized]
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        private List<KeyValuePair<string, object>> custom = new List<KeyValuePair<string, object>>();

        /// <summary>The place of each custom property in the list by its name (the first of a name),
        /// for the list and the count it was made for, made on first use, so that a set or a read
        /// costs the same at any count. Never saved: a load, copy or taking of another's list makes
        /// it anew.</summary>
        [NonSerialized] private (List<KeyValuePair<string, object>> For, int Count, Dictionary<string, int> At) places;

        public DocumentProperties() => Clear();

        public string AppVersion => "23.5";
        public string NameOfApplication { get; set; }
        public string Company { get; set; }
        public string Manager { get; set; }
        public string PresentationFormat { get; set; }
        public bool SharedDoc { get; set; }
        public string ApplicationTemplate { get; set; }
        public TimeSpan TotalEditingTime { get; set; }
        public string Title { get; set; }
        public string Subject { get; set; }
        public string Author { get; set; }
        public string Keywords { get; set; }
        public string Comments { get; set; }
        public string Category { get; set; }
        public DateTime CreatedTime { get; set; }
        public DateTime LastSavedTime { get; set; }
        public DateTime LastPrinted { get; set; }
        public string LastSavedBy { get; set; }
        public int RevisionNumber { get; set; }
        public string ContentStatus { get; set; }
        public string ContentType { get; set; }
        public string HyperlinkBase { get; set; }
        public int CountOfCustomProperties => custom.Count;

        public void GetCustomPropertyValue(string name, ref bool value) => value = Get<bool>(name);
        public void GetCustomPropertyValue(string name, ref int value) => value = Get<int>(name);
        public void GetCustomPropertyValue(string name, ref DateTime value) => value = Get<DateTime>(name);
        public void GetCustomPropertyValue(string name, ref string value) => value = Get<string>(name);
        public void GetCustomPropertyValue(string name, ref float value) => value = Get<float>(name);
        // A Double read gives a Single value widened, which is exact.
        public void GetCustomPropertyValue(string name, ref double value) =>
            value = Find(name) is float single ? single : Get<double>(name);

        public void SetCustomPropertyValue(string name, bool value) => Set(name, value);
        public void SetCustomPropertyValue(string name, int value) => Set(name, value);
        public void SetCustomPropertyValue(string name, DateTime value) => Set(name, value);
        public void SetCustomPropertyValue(string name, string value) => Set(name, value);
        public void SetCustomPropertyValue(string name, float value) => Set(name, value);
        public void SetCustomPropertyValue(string name, double value) => Set(name, value);

        public string GetCustomPropertyName(int index) => custom[index].Key;

        public bool RemoveCustomProperty(string name)
        {
            if (IndexOf(name) < 0) return false;
            custom.RemoveAll(p => p.Key == name);
            places = default;
            return true;
        }

        public bool ContainsCustomProperty(string name) => IndexOf(name) >= 0;

        public void ClearCustomProperties()
        {
            custom.Clear();
            places = default;
        }

        public void ClearBuiltInProperties() => Clear();

        public object Clone() => CloneT();

        /// <summary>A copy with custom values of its own (each value as it is: a string, number,
        /// flag or time, none of which changes).</summary>
        public IDocumentProperties CloneT()
        {
            var copy = (DocumentProperties)MemberwiseClone();
            Parts.Store(copy, ref copy.custom, new List<KeyValuePair<string, object>>(custom));
            copy.places = default;
            copy.Owner = null;
            return copy;
        }

        /// <summary>Takes every value of the other properties, built-in and custom, as its own.</summary>
        internal void Take(DocumentProperties other)
        {
            if (ReferenceEquals(other, this)) return;
            (NameOfApplication, Company, Manager, PresentationFormat) = (other.NameOfApplication, other.Company, other.Manager, other.PresentationFormat);
            (SharedDoc, ApplicationTemplate, TotalEditingTime) = (other.SharedDoc, other.ApplicationTemplate, other.TotalEditingTime);
            (Title, Subject, Author, Keywords, Comments, Category) = (other.Title, other.Subject, other.Author, other.Keywords, other.Comments, other.Category);
            (CreatedTime, LastSavedTime, LastPrinted, LastSavedBy) = (other.CreatedTime, other.LastSavedTime, other.LastPrinted, other.LastSavedBy);
            (RevisionNumber, ContentStatus, ContentType, HyperlinkBase) = (other.RevisionNumber, other.ContentStatus, other.ContentType, other.HyperlinkBase);
            Parts.Store(this, ref custom, new List<KeyValuePair<string, object>>(other.custom));
        }

        private void Clear()
        {
            NameOfApplication = Company = Manager = PresentationFormat = ApplicationTemplate = string.Empty;
            Title = Subject = Author = Keywords = Comments = Category = LastSavedBy = string.Empty;
            ContentStatus = ContentType = HyperlinkBase = string.Empty;
            SharedDoc = false;
            TotalEditingTime = TimeSpan.Zero;
            CreatedTime = LastSavedTime = LastPrinted = DateTime.MinValue;
            RevisionNumber = 0;
        }

        /// <summary>The place in the list of the first custom property of the name, or -1.</summary>
        private int IndexOf(string name)
        {
            if (name == null) return -1;
            if (!ReferenceEquals(places.For, custom) || places.Count != custom.Count)
            {
                var at = new Dictionary<string, int>(custom.Count, StringComparer.Ordinal);
                for (int i = 0; i < custom.Count; i++) at.TryAdd(custom[i].Key, i);
                places = (custom, custom.Count, at);
            }
            return places.At.TryGetValue(name, out int index) ? index : -1;
        }

        private object Find(string name) => IndexOf(name) is var index && index >= 0 ? custom[index].Value : null;

        private T Get<T>(string name)
        {
            int index = IndexOf(name);
            if (index < 0) throw new KeyNotFoundException($"No custom property '{name}'.");
            var pair = custom[index];
            if (pair.Value is T value) return value;
            if (pair.Value == null && default(T) == null) return default;
            throw new InvalidCastException($"The custom property '{name}' holds a {pair.Value?.GetType().Name ?? "null"}.");
        }

        private void Set(string name, object value)
        {
            if (name == null) throw new ArgumentNullException(nameof(name));
            int index = IndexOf(name);
            var pair = new KeyValuePair<string, object>(name, value);
            if (index >= 0)
            {
                custom[index] = pair;
                return;
            }
            custom.Add(pair);
            places.At.Add(name, custom.Count - 1);
            places.Count = custom.Count;
        }
    }
}
